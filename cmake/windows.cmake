# Building for Windows (cross-built with MinGW-w64). Included before the program's own code.

# The program's own code hardened as a Windows program should be: checked buffers
# (_FORTIFY_SOURCE, whose checks and the stack protector's live in MinGW's libssp), stack
# canaries, and an image that the loader places at a random, high address (ASLR with 64-bit
# entropy) and whose data cannot run (DEP).
add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-fstack-protector-strong
    LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)

# Every program in one folder, bin/, laid out as the shipped folder is: Qt's plugins in
# platforms/, the faces in fonts/.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Where the DLLs that the programs load come from: Qt's own, and the C++ run-time of the compiler
# (libstdc++, libgcc, libssp, winpthreads).
set(ZORVANEL_DLL_FOLDERS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "The compiler knows no ${runtime}")
    endif()
    get_filename_component(folder ${found} DIRECTORY)
    list(APPEND ZORVANEL_DLL_FOLDERS ${folder})
endforeach()
list(REMOVE_DUPLICATES ZORVANEL_DLL_FOLDERS)

# The tests run under Wine, in a Wine prefix in the build folder, finding the DLLs where they are.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    string(REPLACE ";" ":" dll_path "${ZORVANEL_DLL_FOLDERS}")
    set(CMAKE_CROSSCOMPILING_EMULATOR env ZORVANEL_WINEPREFIX=${CMAKE_BINARY_DIR}/wine
        ZORVANEL_WINE_DLL_FOLDERS=${dll_path} ${PROJECT_SOURCE_DIR}/scripts/wine-run)
    # Listed when ctest runs them, under Wine, not while they are built.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

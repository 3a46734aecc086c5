# Run at install time after the variables the project sets before it (windows/CMakeLists.txt):
# copies beside the program the DLLs that it and its plugins load, and those they load in turn,
# found in dll_folders, checks that every other DLL they name is one of Windows' own, and strips
# every DLL installed, the plugins among them (installed before). Windows names DLLs without
# regard to case, this machine's files with it: names are matched in lower case.
set(candidates)
foreach(folder ${dll_folders})
    file(GLOB found ${folder}/*.dll)
    list(APPEND candidates ${found})
endforeach()
foreach(candidate ${candidates})
    get_filename_component(name ${candidate} NAME)
    string(TOLOWER ${name} name)
    if(NOT DEFINED dll_${name})
        set(dll_${name} ${candidate})
    endif()
endforeach()

set(queue ${program} ${plugins})
set(shipped)
set(seen)
while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND ${objdump} -p ${file} OUTPUT_VARIABLE headers
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import ${imports})
        string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" name)
        list(FIND seen ${name} known)
        if(known GREATER -1)
            continue()
        endif()
        list(APPEND seen ${name})
        if(DEFINED dll_${name})
            list(APPEND shipped ${dll_${name}})
            list(APPEND queue ${dll_${name}})
        else()
            string(REGEX REPLACE "\\.dll$" "" stem "${name}")
            if(NOT stem MATCHES "^(api|ext)-ms-" AND NOT EXISTS ${windows_import_libraries}/lib${stem}.a)
                message(FATAL_ERROR "${dll} is needed but neither built here nor part of Windows")
            endif()
        endif()
    endforeach()
endwhile()
file(INSTALL ${shipped} DESTINATION ${CMAKE_INSTALL_PREFIX})

# Qt's and the compiler's DLLs come with their symbols, which only a debugger reads (the C++
# run-time's alone are 20 MB): the copies beside the program, Qt's plugins among them, go
# without.
file(GLOB_RECURSE installed_dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
foreach(dll ${installed_dlls})
    execute_process(COMMAND ${strip} --strip-unneeded ${dll} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Run at install time after the variables the project sets before it (windows/CMakeLists.txt):
# copies beside the program the DLLs that it and its plugins load, found in dll_folders, and
# checks that every other DLL they name is one of Windows' own.
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${program}
    MODULES ${plugins}
    DIRECTORIES ${dll_folders}
    RESOLVED_DEPENDENCIES_VAR shipped
    UNRESOLVED_DEPENDENCIES_VAR windows_own)
foreach(dll ${windows_own})
    string(TOLOWER "${dll}" name)
    string(REGEX REPLACE "\\.dll$" "" name "${name}")
    if(NOT name MATCHES "^(api|ext)-ms-" AND NOT EXISTS ${windows_import_libraries}/lib${name}.a)
        message(FATAL_ERROR "${dll} is needed but neither built here nor part of Windows")
    endif()
endforeach()
file(INSTALL ${shipped} DESTINATION ${CMAKE_INSTALL_PREFIX})

# Building for a web page with Debian's emscripten. Included before the program's own code.

# Qt's CMake functions ask the emscripten SDK that EMSDK names for emscripten's version whenever
# the project is configured: a configure that the build itself runs again finds the SDK that
# the first one was given (scripts/build-web's folder of links), without that script's
# environment.
if("$ENV{EMSDK}" STREQUAL "")
    get_filename_component(sdk "${EMSCRIPTEN_ROOT_PATH}/../.." ABSOLUTE)
    if(NOT EXISTS "${sdk}/.emscripten")
        message(FATAL_ERROR "No emscripten SDK laid out as Qt expects it at ${sdk}: set EMSDK")
    endif()
    set(ENV{EMSDK} "${sdk}")
endif()

# At the link emscripten runs its JavaScript tools under node, and they load Debian's node modules
# (acorn among them) from /usr/share/nodejs, where Debian's own node looks by itself and a node
# from elsewhere (NodeSource's, say) does not: every link is told where they are.
set(CMAKE_CXX_LINKER_LAUNCHER
    ${CMAKE_COMMAND} -E env --modify NODE_PATH=path_list_prepend:/usr/share/nodejs)

# The page's size is the player's first wait: the program's own code, and the link (where
# emscripten's optimizer shrinks the whole module, Qt included), as small as emscripten makes
# them.
string(REPLACE "-Os" "-Oz" CMAKE_CXX_FLAGS_MINSIZEREL "${CMAKE_CXX_FLAGS_MINSIZEREL}")
string(REPLACE "-Os" "-Oz" CMAKE_C_FLAGS_MINSIZEREL "${CMAKE_C_FLAGS_MINSIZEREL}")

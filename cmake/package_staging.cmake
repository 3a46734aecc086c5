# Run by cpack after it has installed the files to package and before it packs them, to lay the
# Debian package out as Debian lays out its own games. The program goes to /usr/games, which
# Debian's default PATH holds (`cmake --install` alone still puts it in bin/), stripped also of
# the compilers' version notes, as Debian's packaging tools strip them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/zorvanel" "${usr}/games/zorvanel")
file(GLOB left "${usr}/bin/*")
if(left)
    message(FATAL_ERROR "Only the program belongs in bin/, not: ${left}")
endif()
file(REMOVE_RECURSE "${usr}/bin")
execute_process(COMMAND strip --remove-section=.comment "${usr}/games/zorvanel"
    COMMAND_ERROR_IS_FATAL ANY)

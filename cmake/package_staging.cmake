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
# AppStream 1.0 (Debian 13 on) asks every component for a home page, which the project does not
# have yet, and the lintian that runs it reports a failed validation of the metainfo. The lintian
# of Debian 12 has no such tag and calls an override of it an error, so the override is written
# only where lintian knows the tag. Every other check of the metainfo still runs
# (scripts/test.d/20-install.sh validates it with appstreamcli).
if(EXISTS /usr/share/lintian/tags/a/appstream-metadata-validation-failed.tag)
    file(WRITE "${usr}/share/lintian/overrides/zorvanel"
        "# The project has no home page yet (appstreamcli: url-homepage-missing).\n"
        "zorvanel: appstream-metadata-validation-failed *\n")
endif()

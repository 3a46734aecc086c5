# Read by cpack before it makes a package. The Debian package's Maintainer is whoever builds it,
# taken from the environment as Debian's own tools take it: DEBFULLNAME and DEBEMAIL, or a
# DEBEMAIL of the form "Name <address>". Without them the package names the developers at an
# address under .invalid, which can never reach anyone, until the project has a public one.
set(name "$ENV{DEBFULLNAME}")
set(address "$ENV{DEBEMAIL}")
if(address MATCHES "^(.*[^ ]) *<([^>]+)>$")
    if(name STREQUAL "")
        set(name "${CMAKE_MATCH_1}")
    endif()
    set(address "${CMAKE_MATCH_2}")
endif()
if(address STREQUAL "")
    set(address "maintainer@zorvanel.invalid")
endif()
if(name STREQUAL "")
    set(name "${CPACK_PACKAGE_VENDOR}")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${name} <${address}>")

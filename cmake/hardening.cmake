# Debian's hardening of compiled programs, for everything this project builds: the flags that
# dpkg-buildflags gives with DEB_BUILD_MAINT_OPTIONS=hardening=+all (stack protector,
# _FORTIFY_SOURCE, format checks, full RELRO with immediate binding), as Debian builds its own
# packages. Their optimisation and debugging flags are left to the build type, and the path
# mapping to the package build that Debian runs. GCC on Debian makes position-independent
# executables already. Control-flow protection (-fcf-protection) and stack clash protection are
# in hardening=+all from dpkg 1.22 (Debian 13) on; Debian 12's dpkg lacks them, so they are added
# here where the compiler has them and dpkg-buildflags did not give them.
option(ZORVANEL_HARDENING "Build with Debian's hardening flags (dpkg-buildflags, hardening=+all)" ON)
if(NOT ZORVANEL_HARDENING OR CMAKE_CROSSCOMPILING)
    return()
endif()

find_program(ZORVANEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZORVANEL_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) is needed for Debian's hardening "
                        "flags; install it, or configure with -DZORVANEL_HARDENING=OFF")
endif()

function(zorvanel_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${ZORVANEL_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

zorvanel_buildflags(CPPFLAGS hardening_cppflags)
zorvanel_buildflags(CXXFLAGS hardening_cxxflags)
zorvanel_buildflags(LDFLAGS hardening_ldflags)
include(CheckCXXCompilerFlag)
foreach(flag -fcf-protection -fstack-clash-protection)
    if(NOT flag IN_LIST hardening_cxxflags)
        string(MAKE_C_IDENTIFIER "ZORVANEL_HAS${flag}" has_flag)
        check_cxx_compiler_flag(${flag} ${has_flag})
        if(${has_flag})
            list(APPEND hardening_cxxflags ${flag})
        endif()
    endif()
endforeach()
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
list(JOIN hardening_cppflags " " cpp)
list(JOIN hardening_cxxflags " " cxx)
list(JOIN hardening_ldflags " " ld)
message(STATUS "Hardening: ${cpp} ${cxx}; linking: ${ld}")

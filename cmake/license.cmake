# The project's copyright line and licence text, read from LICENSE for the files made from them:
# ZORVANEL_COPYRIGHT ("2026 The Zorvanel developers") and ZORVANEL_LICENSE_BODY.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+)")
    message(FATAL_ERROR "LICENSE has no 'Copyright (c) ...' line followed by the licence text")
endif()
set(ZORVANEL_COPYRIGHT ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" ZORVANEL_LICENSE_BODY)

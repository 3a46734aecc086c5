# The faces the windows are drawn in come from Debian's packages: Scheherazade
# (fonts-sil-scheherazade), Noto Sans Arabic UI (fonts-noto-ui-core) and Liberation Sans 2, the
# Latin face. Liberation Sans 2 is in fonts-liberation2 on Debian 12, whose fonts-liberation is
# still version 1, and in fonts-liberation from Debian 13 on; each package keeps it in a folder
# named after it. scripts/deps.sh installs the same packages, and the Debian package depends on
# them (debian/control).
set(ZORVANEL_LIBERATION_PACKAGES fonts-liberation2 fonts-liberation)
set(ZORVANEL_FONT_DIRS
    /usr/share/fonts/truetype/scheherazade /usr/share/fonts/truetype/noto
    /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)

# The path of one of those faces, by its file's name, in VARIABLE.
function(zorvanel_find_face variable face)
    find_file(ZORVANEL_FACE_${face} ${face} PATHS ${ZORVANEL_FONT_DIRS} NO_DEFAULT_PATH
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(${variable} ${ZORVANEL_FACE_${face}} PARENT_SCOPE)
endfunction()

# The faces and weights the windows draw, where a program carries its own (Windows, the web
# page): Scheherazade bold (every "Arial" is bold), Noto Sans Arabic UI regular (the default
# font), Liberation Sans regular and bold (digits and Latin letters).
set(ZORVANEL_DRAWN_FACES
    Scheherazade-Bold.ttf NotoSansArabicUI-Regular.ttf
    LiberationSans-Regular.ttf LiberationSans-Bold.ttf)

# Those faces cut down to the characters the program's sources hold (its texts, the digits, the
# Latin letters), shaping tables kept, into faces/ of the current build folder; their paths in
# VARIABLE. FITTED: fitted to the pixels as the whole faces are, where FreeType fits them (the
# Windows folder; cmake/cut_face.py says how).
function(zorvanel_cut_faces variable)
    cmake_parse_arguments(PARSE_ARGV 1 cut "FITTED" "" "")
    find_program(ZORVANEL_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(GLOB texts CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
        ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h)
    set(text ${CMAKE_CURRENT_BINARY_DIR}/faces/characters.txt)
    add_custom_command(OUTPUT ${text}
        COMMAND ${CMAKE_COMMAND} -E cat ${texts} > ${text}
        DEPENDS ${texts} VERBATIM)
    set(cutter ${PROJECT_SOURCE_DIR}/cmake/cut_face.py)
    set(fitted)
    if(cut_FITTED)
        set(fitted --fitted)
    endif()
    set(cut)
    foreach(face IN LISTS ZORVANEL_DRAWN_FACES)
        zorvanel_find_face(source ${face})
        set(output ${CMAKE_CURRENT_BINARY_DIR}/faces/${face})
        add_custom_command(OUTPUT ${output}
            COMMAND ${ZORVANEL_PYTHON} ${cutter} ${fitted} ${source} ${text} ${output}
            DEPENDS ${source} ${text} ${cutter} VERBATIM)
        list(APPEND cut ${output})
    endforeach()
    set(${variable} ${cut} PARENT_SCOPE)
endfunction()

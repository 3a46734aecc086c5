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

# The faces and weights the windows draw, where the program carries its own (Windows):
# Scheherazade bold (every "Arial" is bold), Noto Sans Arabic UI regular (the default font),
# Liberation Sans regular and bold (digits and Latin letters).
set(ZORVANEL_DRAWN_FACES
    Scheherazade-Bold.ttf NotoSansArabicUI-Regular.ttf
    LiberationSans-Regular.ttf LiberationSans-Bold.ttf)

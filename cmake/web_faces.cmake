# The faces the windows are drawn in, for the web page, which has none of the machine's: each
# cut down to the characters the program's sources hold (its texts, the digits, the Latin
# letters), shaping tables kept, and embedded as Qt resources under :/zorvanel/fonts. Only the
# faces and weights the windows draw: Scheherazade bold (every "Arial" is bold), Noto Sans Arabic
# UI regular (the default font), Liberation Sans regular and bold (digits and Latin letters).

set(ZORVANEL_WEB_FACES
    Scheherazade-Bold.ttf NotoSansArabicUI-Regular.ttf
    LiberationSans-Regular.ttf LiberationSans-Bold.ttf)

function(zorvanel_embed_web_faces target)
    find_program(ZORVANEL_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    file(GLOB texts CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
        ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h)
    set(text ${CMAKE_CURRENT_BINARY_DIR}/faces/characters.txt)
    add_custom_command(OUTPUT ${text}
        COMMAND ${CMAKE_COMMAND} -E cat ${texts} > ${text}
        DEPENDS ${texts} VERBATIM)
    set(cut)
    foreach(face IN LISTS ZORVANEL_WEB_FACES)
        zorvanel_find_face(source ${face})
        set(output ${CMAKE_CURRENT_BINARY_DIR}/faces/${face})
        add_custom_command(OUTPUT ${output}
            COMMAND ${ZORVANEL_PYTHON} -m fontTools.subset ${source} --text-file=${text}
                --layout-features=* --output-file=${output}
            DEPENDS ${source} ${text} VERBATIM)
        set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS ${face})
        list(APPEND cut ${output})
    endforeach()
    qt_add_resources(${target} faces PREFIX /zorvanel/fonts FILES ${cut})
endfunction()

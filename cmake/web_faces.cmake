# The faces the windows are drawn in, for the web page, which has none of the machine's: those
# the windows draw, cut down to the program's characters (cmake/faces.cmake), embedded as Qt
# resources under :/zorvanel/fonts.

function(zorvanel_embed_web_faces target)
    zorvanel_cut_faces(cut)
    foreach(face IN LISTS cut)
        get_filename_component(name ${face} NAME)
        set_source_files_properties(${face} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    qt_add_resources(${target} faces PREFIX /zorvanel/fonts FILES ${cut})
endfunction()

# Writes a site's page from its template, with the size of the program's WebAssembly, up to
# which the loading line's progress counts as the module arrives.
# cmake -DSITE=... -DTEMPLATE=... -P page.cmake
file(SIZE "${SITE}/zorvanel.wasm" ZORVANEL_MODULE_SIZE)
configure_file("${TEMPLATE}" "${SITE}/index.html" @ONLY)

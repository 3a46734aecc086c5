# Writes a site's service worker from its template: the files it keeps, and the site's version,
# a digest of those files, so that a site that changes in any file has a new worker.
# cmake -DSITE=... -DTEMPLATE=... -DFILES=a,b,... -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(names "'./'")
foreach(file IN LISTS FILES)
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND digests "${file} ${digest}\n")
    string(APPEND names ", '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ZORVANEL_SITE_VERSION)
set(ZORVANEL_SITE_FILES "${names}")
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)

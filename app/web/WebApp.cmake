# The installable app's pieces next to the built page: the manifest, and the service worker with
# the build's id and the files it keeps. The id is a hash of those files, so that it changes
# with every build that changes what a player gets.
#   cmake -DWEB_SOURCE=app/web -DWEB_OUT=build/web -P WebApp.cmake
configure_file("${WEB_SOURCE}/manifest.webmanifest" "${WEB_OUT}/manifest.webmanifest" COPYONLY)
set(files index.html flightdeck.js flightdeck.wasm flightdeck.data manifest.webmanifest
    icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
set(hashes "")
set(quoted "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${WEB_OUT}/${file}")
    message(FATAL_ERROR "the browser build has no ${file}")
  endif()
  file(SHA256 "${WEB_OUT}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build_id "${hashes}")
string(SUBSTRING "${build_id}" 0 16 FLIGHTDECK_BUILD_ID)
list(JOIN quoted ", " FLIGHTDECK_CACHED_FILES)
configure_file("${WEB_SOURCE}/sw.js" "${WEB_OUT}/sw.js" @ONLY)

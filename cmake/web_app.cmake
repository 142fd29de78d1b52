# The app for the browser: app.js (the loader), app.wasm and app.data (the assets and the UI font,
# mounted at /assets and /fonts/ui.ttf), which scripts/web/site.sh puts into the site beside
# the page. The page (web/) gives the canvas, the arguments, the IndexedDB folder at /data and
# the hooks named in platform/backend/host_platform.cpp.
set(POCKET_WEB_FONT "" CACHE FILEPATH "The UI font cut to the characters of the app's texts")
if(NOT EXISTS "${POCKET_WEB_FONT}")
  message(FATAL_ERROR "POCKET_WEB_FONT must name the cut font (scripts/web/font-subset.sh writes it)")
endif()

set(POCKET_WEB_FUNCS ${CMAKE_BINARY_DIR}/web_library_functions.json)
file(WRITE ${POCKET_WEB_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]")

set_target_properties(pocket-arcade PROPERTIES OUTPUT_NAME app SUFFIX .js)
file(GLOB_RECURSE POCKET_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET pocket-arcade PROPERTY LINK_DEPENDS ${POCKET_WEB_ASSETS} ${POCKET_WEB_FONT})
target_link_options(pocket-arcade PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall']"
  # SDL's web audio calls these from JavaScript (read from a file: a '$' would not survive the
  # shell that runs the link).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${POCKET_WEB_FUNCS}
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${POCKET_WEB_FONT}@/fonts/ui.ttf")

# The web build's libraries: static archives for WebAssembly that scripts/web/libs.sh builds into
# POCKET_WEB_LIBS, under the same target names the desktop build gets from pkg-config and CMake,
# so the layers link them unchanged. Archives are named by path: emcc reads -lSDL2_ttf and the
# like as requests for its ports, which it would try to download.
# clang 14 lowers a routine's symmetric transfer (an await_suspend returning the next handle) to
# a tail call only with WebAssembly's tail calls; without them a long chain of routines would
# grow the stack.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The scenes layer is linked whole (its builders register from static initialisers).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

if(NOT POCKET_WEB_LIBS OR NOT EXISTS ${POCKET_WEB_LIBS}/.complete)
  message(FATAL_ERROR "POCKET_WEB_LIBS must name a finished library folder (scripts/web/libs.sh prints it)")
endif()

function(pocket_web_library target)
  cmake_parse_arguments(LIB "" "" "ARCHIVES;INCLUDES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED)
  set(paths)
  foreach(archive ${LIB_ARCHIVES})
    list(APPEND paths ${POCKET_WEB_LIBS}/lib/lib${archive}.a)
  endforeach()
  set(includes)
  foreach(dir ${LIB_INCLUDES})
    list(APPEND includes ${POCKET_WEB_LIBS}/include/${dir})
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${paths}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

pocket_web_library(PkgConfig::SDL2 ARCHIVES SDL2 INCLUDES SDL2 .)
pocket_web_library(PkgConfig::SDL2_TTF ARCHIVES SDL2_ttf freetype INCLUDES SDL2 freetype2)
pocket_web_library(PkgConfig::SDL2_MIXER ARCHIVES SDL2_mixer INCLUDES SDL2)
pocket_web_library(PkgConfig::SDL2_IMAGE ARCHIVES SDL2_image INCLUDES SDL2)
pocket_web_library(PkgConfig::EPOXY)  # WebGL's functions come with emcc's own GL library
pocket_web_library(PkgConfig::BULLET ARCHIVES BulletDynamics BulletCollision LinearMath INCLUDES bullet)
pocket_web_library(PkgConfig::VORBISFILE ARCHIVES vorbisfile vorbis ogg INCLUDES .)
pocket_web_library(PkgConfig::VORBISENC ARCHIVES vorbisenc vorbis ogg INCLUDES .)
pocket_web_library(SQLite::SQLite3 ARCHIVES sqlite3 INCLUDES .)
pocket_web_library(nlohmann_json::nlohmann_json INCLUDES .)
pocket_web_library(glm::glm INCLUDES .)

# The browser build with Debian's emscripten (scripts/web-build.sh configures it): the C libraries
# come from scripts/web-deps.sh, compiled from Debian's sources into ORRIN_WEB_DEPS.
# The same default as scripts/web-deps.sh's.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(orrin_cache "$ENV{XDG_CACHE_HOME}")
else()
  set(orrin_cache "$ENV{HOME}/.cache")
endif()
set(ORRIN_WEB_DEPS "${orrin_cache}/orrin/web-deps" CACHE PATH "What scripts/web-deps.sh built")
if(NOT EXISTS ${ORRIN_WEB_DEPS}/lib/libfreetype.a OR NOT EXISTS ${ORRIN_WEB_DEPS}/lib/libsimdjson.a)
  message(FATAL_ERROR "No web libraries in ${ORRIN_WEB_DEPS}: run scripts/web-deps.sh")
endif()

# Exceptions are caught as on the desktop (a routine that throws ends, the frame goes on). clang 14
# runs C++20 coroutines through <experimental/coroutine> (host/coroutine.h) and says so each time.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# emcc's linking runs its JavaScript tools on the node on PATH, which finds Debian's acorn only
# through NODE_PATH; set here, a plain `cmake --build` links too.
set(ORRIN_NODE_MODULES /usr/share/nodejs CACHE PATH "Debian's node modules (acorn) for emcc")
if(EXISTS ${ORRIN_NODE_MODULES}/acorn AND NOT CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${ORRIN_NODE_MODULES})
endif()

# The same target names as the desktop's packages, so the libraries list their dependencies once.
function(orrin_web_library target include)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${ORRIN_WEB_DEPS}/include/${include})
  if(ARGN)
    target_link_libraries(${target} INTERFACE ${ORRIN_WEB_DEPS}/lib/${ARGN})
  endif()
endfunction()

orrin_web_library(nlohmann_json::nlohmann_json "")
orrin_web_library(simdjson::simdjson "" libsimdjson.a)
orrin_web_library(PkgConfig::FREETYPE freetype2 libfreetype.a)

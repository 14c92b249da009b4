# wumbly_layer(NAME DIRS d... [EXCLUDE d...] SEES d...|ALL [USES sdl|box2d...] [OBJECT]
#              LINK targets... [LINK_PRIVATE targets...])
#
# A static library of the sources under src/<DIRS> (found by folder, so a new
# file needs no edit here). It compiles against an include root of its own
# that holds only the folders of src/ named by SEES, as links, so
# `#include "games/memory/x.h"` from another game finds nothing and fails to
# build. SEES ALL is the whole of src/ (the app, which assembles everything).
# USES names the system libraries whose headers it may include (see the
# fence below); every other one is refused. LINK_PRIVATE links without
# handing the target's headers on (SDL, Box2D). OBJECT makes an object
# library, for a room compiled apart and linked into the library of its layer.
function(wumbly_layer name)
  cmake_parse_arguments(L "OBJECT" "" "DIRS;EXCLUDE;SEES;USES;LINK;LINK_PRIVATE" ${ARGN})
  set(srcs)
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/src/${x}/")
  endforeach()
  set(scope PRIVATE)
  if(L_SEES STREQUAL "ALL")
    # What links the app (the program, tests, benchmarks) sees all of it too.
    set(root ${CMAKE_SOURCE_DIR}/src)
    set(scope PUBLIC)
  else()
    set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
    file(REMOVE_RECURSE ${root})
    foreach(d ${L_SEES})
      get_filename_component(parent ${root}/${d} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${d} ${root}/${d} SYMBOLIC)
    endforeach()
  endif()
  if(srcs)
    if(L_OBJECT)
      add_library(${name} OBJECT ${srcs})
    else()
      add_library(${name} STATIC ${srcs})
    endif()
    target_include_directories(${name} ${scope} ${root})
    target_link_libraries(${name} PUBLIC ${L_LINK} PRIVATE ${L_LINK_PRIVATE})
    foreach(lib ${WUMBLY_FENCED})
      if(NOT lib IN_LIST L_USES)
        target_include_directories(${name} BEFORE PRIVATE ${CMAKE_BINARY_DIR}/fence/${lib})
      endif()
    endforeach()
  else()
    # A layer with no sources yet still carries its links.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_LINK})
  endif()
endfunction()

# The engine's rooms, the folders of src/platform, but for the backends
# (sdl, jni, web), which only the app that assembles everything may name: every
# layer above the platform sees these.
file(GLOB rooms LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/platform/*)
set(WUMBLY_ENGINE_ROOMS)
foreach(room ${rooms})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${room} AND NOT room MATCHES "^platform/(sdl|jni|web)$")
    list(APPEND WUMBLY_ENGINE_ROOMS ${room})
  endif()
endforeach()

# The fence. SDL's and Box2D's headers sit in the system's include folder,
# where the compiler finds them whatever a target links, so leaving their
# include directories off a target hides nothing. Instead a library that may
# not use them compiles with a folder of stand-ins first on its path: a
# header of the same name for each of theirs, holding only an #error that
# says where they belong. tests/layers/check_layers.sh probes it.
#   wumbly_fence(NAME "WHERE IT BELONGS" HEADER_DIR PREFIX...)
# stands in for every header in HEADER_DIR as <PREFIX/x.h> (an empty prefix
# "-" for <x.h>).
set(WUMBLY_FENCED)
function(wumbly_fence name where dir)
  file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
  foreach(prefix ${ARGN})
    if(prefix STREQUAL "-")
      set(prefix "")
    else()
      set(prefix "${prefix}/")
    endif()
    foreach(h ${headers})
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fence/${name}/${prefix}${h}
        CONTENT "#error \"${prefix}${h}: ${where}\"\n" @ONLY)
    endforeach()
  endforeach()
  set(WUMBLY_FENCED ${WUMBLY_FENCED} ${name} PARENT_SCOPE)
endfunction()

find_path(WUMBLY_SDL_HEADERS SDL.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(WUMBLY_BOX2D_HEADERS box2d/box2d.h REQUIRED)
wumbly_fence(sdl "SDL is the SDL backend's alone (src/platform/sdl/); use the engine's interfaces"
  ${WUMBLY_SDL_HEADERS} SDL2 -)
wumbly_fence(box2d "Box2D is the physics room's alone (src/platform/physics/); use its components"
  ${WUMBLY_BOX2D_HEADERS}/box2d box2d)

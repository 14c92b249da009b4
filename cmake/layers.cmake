# wumbly_layer(NAME DIRS d... [EXCLUDE d...] SEES d...|ALL LINK targets...)
#
# A static library of the sources under src/<DIRS> (found by folder, so a new
# file needs no edit here). It compiles against an include root of its own
# that holds only the folders of src/ named by SEES, as links, so
# `#include "games/memory/x.h"` from another game finds nothing and fails to
# build. SEES ALL is the whole of src/ (the app, which assembles everything).
function(wumbly_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;SEES;LINK" ${ARGN})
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
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} ${scope} ${root})
    target_link_libraries(${name} PUBLIC ${L_LINK})
  else()
    # A layer with no sources yet still carries its links.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_LINK})
  endif()
endfunction()

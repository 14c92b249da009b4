# The key of the pictures drawn by code: a hash of the sources that draw
# them (and of the picture cache's file format), made at build time. The
# picture cache keeps its files under this key, so a build whose drawing
# code did not change reads the pictures an earlier build drew.
file(GLOB_RECURSE wumbly_recipe_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/assets/*.cpp ${CMAKE_SOURCE_DIR}/src/assets/*.h
  ${CMAKE_SOURCE_DIR}/src/games/*.cpp ${CMAKE_SOURCE_DIR}/src/games/*.h
  ${CMAKE_SOURCE_DIR}/src/shell/*.cpp ${CMAKE_SOURCE_DIR}/src/shell/*.h
  ${CMAKE_SOURCE_DIR}/src/round/*.cpp ${CMAKE_SOURCE_DIR}/src/round/*.h
  ${CMAKE_SOURCE_DIR}/src/ads/*.cpp ${CMAKE_SOURCE_DIR}/src/ads/*.h
  ${CMAKE_SOURCE_DIR}/src/platform/core/*.h ${CMAKE_SOURCE_DIR}/src/platform/render/picture.h
  ${CMAKE_SOURCE_DIR}/src/platform/io/picture_disk_cache.cpp)
list(SORT wumbly_recipe_sources)
set(WUMBLY_RECIPES_HEADER ${CMAKE_BINARY_DIR}/generated/picture_recipes_key.h)
set(wumbly_recipe_list ${CMAKE_BINARY_DIR}/picture_recipe_sources.txt)
string(REPLACE ";" "\n" wumbly_recipe_lines "${wumbly_recipe_sources}")
file(GENERATE OUTPUT ${wumbly_recipe_list} CONTENT "${wumbly_recipe_lines}\n")
add_custom_command(
  OUTPUT ${WUMBLY_RECIPES_HEADER}
  COMMAND ${CMAKE_COMMAND} -DLIST=${wumbly_recipe_list} -DOUT=${WUMBLY_RECIPES_HEADER}
    -P ${CMAKE_SOURCE_DIR}/tools/pictures/recipes_key.cmake
  DEPENDS ${wumbly_recipe_sources} ${wumbly_recipe_list} ${CMAKE_SOURCE_DIR}/tools/pictures/recipes_key.cmake
  COMMENT "Hashing the drawing code for the picture cache's key"
  VERBATIM)
target_sources(wumbly_platform PRIVATE ${WUMBLY_RECIPES_HEADER})
target_include_directories(wumbly_platform PRIVATE ${CMAKE_BINARY_DIR}/generated)

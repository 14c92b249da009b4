# The libraries of the browser build, as tools/web/build_libs.sh built them for
# WebAssembly into the prefix this build is configured with
# (-DCMAKE_PREFIX_PATH=...). The page has no font configuration and no image
# loader: the fonts are packed files it names (src/app/web/), and the app
# decodes its PNGs itself; those two stay empty targets so that the layers
# link the same way everywhere.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
# Emscripten's sysroot has an SDL2 package of its own that only names its
# downloading port: ours is asked for by folder.
find_package(SDL2 REQUIRED CONFIG PATHS ${CMAKE_PREFIX_PATH} NO_DEFAULT_PATH)
# HarfBuzz's package names a thread library that a page without threads
# does not need.
find_package(Threads QUIET)
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_package(box2d REQUIRED CONFIG)
# Built static only, the SDL libraries name their targets "-static".
foreach(lib SDL2 SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)
# SDL_ttf's CMake package names FreeType and libpng, whose archives it needs.
find_package(PNG REQUIRED)
find_library(WUMBLY_HARFBUZZ harfbuzz REQUIRED)
find_package(Freetype REQUIRED)

# What Emscripten's libc++ lacks of C++20 (cmake/web/libcxx/).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/libcxx)
# Its Clang 14 warns that the experimental coroutines it alone has are going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)

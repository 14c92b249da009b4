# The browser build's program: the app's layers as on the desktop, the
# browser's services (src/platform/web/) and the page's entry
# (src/app/web/), linked into wumbly.js and wumbly.wasm for the page
# tools/web/make_site.py writes around them.
wumbly_layer(wumbly_web DIRS platform/web SEES platform LINK wumbly_sdl)
file(GLOB wumbly_web_entry CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(wumbly ${wumbly_web_entry})
# SDL_ttf shapes with HarfBuzz, and FreeType reads the colour emoji with
# libpng: their archives come after SDL_ttf's.
target_link_libraries(wumbly PRIVATE wumbly_app_lib wumbly_web ${WUMBLY_HARFBUZZ} Freetype::Freetype PNG::PNG ZLIB::ZLIB)
target_link_options(wumbly PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,stringToNewUTF8
  -sEXPORTED_FUNCTIONS=_main,_wumbly_web_frame,_wumbly_web_persist_again,_wumbly_web_persisted,_wumbly_web_back,_wumbly_web_hidden,_wumbly_web_hand_over_done,_wumbly_web_dump,_malloc,_free
  -sENVIRONMENT=web
  # SDL's audio asks for these two from Emscripten's library; Emscripten's own
  # SDL port would have named them (read from a file: their "$" is no shell's business).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library_funcs.json)

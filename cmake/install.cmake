# Installing on a desktop: the program, the clips it bakes, a menu entry with
# its icon at the usual sizes, AppStream metainfo and a manual page. Nothing
# else goes into the prefix. The icons, the screenshots the metainfo points at
# and the manual are made by the build from the app's own code.
include(GNUInstallDirs)

set(WUMBLY_APP_ID "${WUMBLY_PACKAGE_ID}" CACHE STRING "Desktop application id (menu entry, icon and metainfo names)")
set(WUMBLY_SCREENSHOT_URL "https://tobbin.github.io/wumbly/screenshots" CACHE STRING
    "Where the store listing publishes the screenshots the build makes (build/screenshots)")

# The installed program finds its clips from its own folder, so a relocated prefix works.
file(RELATIVE_PATH wumbly_resources_from_bindir
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/wumbly/resources)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/resource_dir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  WUMBLY_RESOURCES_FROM_BINDIR="${wumbly_resources_from_bindir}")

# Icons: drawn at each size by the app's picture code.
add_executable(wumbly_render_app_icon ${CMAKE_SOURCE_DIR}/tools/icons/render_app_icon.cpp)
target_include_directories(wumbly_render_app_icon PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(wumbly_render_app_icon PRIVATE wumbly_assets)
set(wumbly_icon_sizes 16 22 24 32 48 64 128 256 512)
set(wumbly_icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
set(wumbly_icons)
foreach(size ${wumbly_icon_sizes})
  list(APPEND wumbly_icons ${wumbly_icon_dir}/${size}x${size}/apps/${WUMBLY_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${wumbly_icons}
  COMMAND wumbly_render_app_icon ${wumbly_icon_dir} ${WUMBLY_APP_ID} ${wumbly_icon_sizes}
  DEPENDS wumbly_render_app_icon
  COMMENT "Drawing the app icon" VERBATIM)

# The menu entry and the metainfo.
configure_file(${CMAKE_SOURCE_DIR}/data/wumbly.desktop.in ${CMAKE_BINARY_DIR}/data/${WUMBLY_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/wumbly.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/${WUMBLY_APP_ID}.metainfo.xml @ONLY)

# Screenshots for the store listing, made by the app itself (in a sanitizer
# build too, where fontconfig's own leaks are not ours to report).
set(wumbly_shots ${CMAKE_BINARY_DIR}/screenshots/main-menu.png ${CMAKE_BINARY_DIR}/screenshots/memory.png)
add_custom_command(OUTPUT ${wumbly_shots}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/screenshots
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:wumbly> --headless --size 1280x720 --scene MainMenu --data-dir ${CMAKE_BINARY_DIR}/screenshots/data
    --seconds 1 --screenshot 1:${CMAKE_BINARY_DIR}/screenshots/main-menu.png
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:wumbly> --headless --size 1280x720 --scene Game2_Memory --seed 3 --data-dir ${CMAKE_BINARY_DIR}/screenshots/data
    --seconds 1 --screenshot 1:${CMAKE_BINARY_DIR}/screenshots/memory.png
  DEPENDS wumbly
  COMMENT "Taking the store screenshots" VERBATIM)

# The manual page, from --help.
find_program(WUMBLY_HELP2MAN help2man)
set(wumbly_man ${CMAKE_BINARY_DIR}/man/wumbly.6)
if(WUMBLY_HELP2MAN)
  add_custom_command(OUTPUT ${wumbly_man}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${WUMBLY_HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
      --name=touch\ mini-games\ for\ small\ children --output=${wumbly_man} $<TARGET_FILE:wumbly>
    DEPENDS wumbly
    COMMENT "Writing the manual page" VERBATIM)
else()
  message(WARNING "help2man not found (Debian package help2man): no manual page is installed")
  set(wumbly_man)
endif()
add_custom_target(wumbly_desktop_files ALL DEPENDS ${wumbly_icons} ${wumbly_shots} ${wumbly_man})
if(TARGET wumbly_speech)
  add_dependencies(wumbly_desktop_files wumbly_speech)
endif()
if(TARGET wumbly_notes)
  add_dependencies(wumbly_desktop_files wumbly_notes)
endif()

install(TARGETS wumbly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${WUMBLY_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wumbly/resources
  FILES_MATCHING PATTERN "*.wav" PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/data/${WUMBLY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${WUMBLY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${wumbly_icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
if(wumbly_man)
  install(FILES ${wumbly_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

# The piano's notes and sounds are played once at build time on a General
# MIDI soundfont with fluidsynth into ${WUMBLY_RESOURCE_DIR}, beside the spoken
# clips. The bake is one command with every clip as an output, so an
# up-to-date build runs nothing, and a change to a note list, the soundfont or
# the bake tool bakes everything again. Without it the piano plays the notes
# it synthesizes itself.
option(WUMBLY_NOTES "Bake the piano's notes with fluidsynth from a General MIDI soundfont" ON)
if(NOT WUMBLY_NOTES)
  return()
endif()
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(WUMBLY_FLUIDSYNTH IMPORTED_TARGET fluidsynth)
endif()
# The smallest General MIDI set that sounds right (Debian: timgm6mb-soundfont);
# a larger one is taken when it is the only one installed.
find_file(WUMBLY_SOUNDFONT NAMES TimGM6mb.sf2 FluidR3_GM.sf2 default-GM.sf2
  PATHS /usr/share/sounds/sf2 /usr/share/soundfonts NO_DEFAULT_PATH
  DOC "General MIDI soundfont the piano's notes are played on")
if(NOT WUMBLY_FLUIDSYNTH_FOUND OR NOT WUMBLY_SOUNDFONT)
  message(WARNING "fluidsynth or a General MIDI soundfont not found (Debian packages libfluidsynth-dev, "
                  "timgm6mb-soundfont): the piano plays its synthesized notes")
  return()
endif()

add_executable(wumbly_notes_bake ${CMAKE_SOURCE_DIR}/tools/notes/notes_bake.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/loudness.cpp ${CMAKE_SOURCE_DIR}/src/assets/wav_writer.cpp)
target_include_directories(wumbly_notes_bake PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(wumbly_notes_bake PRIVATE PkgConfig::WUMBLY_FLUIDSYNTH)

file(GLOB wumbly_note_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/games/*/notes.tsv)
include(${CMAKE_SOURCE_DIR}/cmake/bake_list.cmake)
set(wumbly_notes ${CMAKE_BINARY_DIR}/notes.tsv)
wumbly_bake_list(${wumbly_notes} ${WUMBLY_RESOURCE_DIR}/notes.txt wumbly_notes_outputs ${wumbly_note_files})

add_custom_command(
  OUTPUT ${wumbly_notes_outputs}
  COMMAND wumbly_notes_bake ${wumbly_notes} ${WUMBLY_RESOURCE_DIR} ${WUMBLY_SOUNDFONT}
  DEPENDS wumbly_notes_bake ${wumbly_notes} ${WUMBLY_SOUNDFONT}
  COMMENT "Baking the piano's notes with fluidsynth"
  VERBATIM)
add_custom_target(wumbly_notes DEPENDS ${wumbly_notes_outputs})

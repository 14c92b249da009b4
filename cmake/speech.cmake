# Spoken clips (numbers, animal names, language names) are baked once at build
# time with espeak-ng into ${WUMBLY_RESOURCE_DIR}. The bake is one command with
# every clip as an output, so an up-to-date build runs nothing, and a change to
# the word list or to the bake tool bakes everything again.
option(WUMBLY_SPEECH "Bake the spoken clips with espeak-ng" ON)
if(NOT WUMBLY_SPEECH)
  return()
endif()
find_program(WUMBLY_ESPEAK_NG espeak-ng)
if(NOT WUMBLY_ESPEAK_NG)
  message(WARNING "espeak-ng not found (Debian package espeak-ng): spoken clips are not baked and stay silent")
  return()
endif()

add_executable(wumbly_speech_bake
  ${CMAKE_SOURCE_DIR}/tools/speech/speech_bake.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/loudness.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/wav_reader.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/wav_writer.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/io/outside_file.cpp)
target_include_directories(wumbly_speech_bake PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
find_package(Threads REQUIRED)
target_link_libraries(wumbly_speech_bake PRIVATE Threads::Threads)

# The shared word list, then each game's own (src/games/<game>/words.tsv),
# joined into one list for the bake.
file(GLOB wumbly_game_words CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/games/*/words.tsv)
set(wumbly_word_files ${CMAKE_SOURCE_DIR}/tools/speech/words.tsv ${wumbly_game_words})
include(${CMAKE_SOURCE_DIR}/cmake/bake_list.cmake)
set(wumbly_words ${CMAKE_BINARY_DIR}/speech_words.tsv)
wumbly_bake_list(${wumbly_words} ${WUMBLY_RESOURCE_DIR}/speech.txt wumbly_speech_outputs ${wumbly_word_files})

add_custom_command(
  OUTPUT ${wumbly_speech_outputs}
  COMMAND wumbly_speech_bake ${wumbly_words} ${WUMBLY_RESOURCE_DIR} ${WUMBLY_ESPEAK_NG}
  DEPENDS wumbly_speech_bake ${wumbly_words}
  COMMENT "Baking spoken clips with espeak-ng"
  VERBATIM)
add_custom_target(wumbly_speech DEPENDS ${wumbly_speech_outputs})

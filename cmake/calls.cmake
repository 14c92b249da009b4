# The animals' calls are synthesized once at build time (pitch contours,
# formants and noise; src/games/animals/animal_calls*.cpp) into
# ${WUMBLY_RESOURCE_DIR}, beside the spoken clips. They need nothing but our
# own code, so they are always baked. The bake is one command with every call
# as an output: an up-to-date build runs nothing, and a change to the list,
# the calls or the voice bakes them all again.
add_executable(wumbly_calls_bake
  ${CMAKE_SOURCE_DIR}/tools/calls/calls_bake.cpp
  ${CMAKE_SOURCE_DIR}/src/games/animals/animal_calls.cpp
  ${CMAKE_SOURCE_DIR}/src/games/animals/animal_calls_farm.cpp
  ${CMAKE_SOURCE_DIR}/src/games/animals/animal_calls_wild.cpp
  ${CMAKE_SOURCE_DIR}/src/games/animals/animal_calls_birds.cpp
  ${CMAKE_SOURCE_DIR}/src/games/animals/animal_calls_water.cpp
  ${CMAKE_SOURCE_DIR}/src/games/animals/animal_calls_small.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/loudness.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/synth_voice.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/synth.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/synth_mix.cpp
  ${CMAKE_SOURCE_DIR}/src/assets/wav_writer.cpp)
target_include_directories(wumbly_calls_bake PRIVATE ${CMAKE_SOURCE_DIR}/src)

include(${CMAKE_SOURCE_DIR}/cmake/bake_list.cmake)
set(wumbly_calls ${CMAKE_BINARY_DIR}/calls.tsv)
wumbly_bake_list(${wumbly_calls} ${WUMBLY_RESOURCE_DIR}/calls.txt wumbly_calls_outputs
  ${CMAKE_SOURCE_DIR}/src/games/animals/calls.tsv)

add_custom_command(
  OUTPUT ${wumbly_calls_outputs}
  COMMAND wumbly_calls_bake ${wumbly_calls} ${WUMBLY_RESOURCE_DIR}
  DEPENDS wumbly_calls_bake ${wumbly_calls}
  COMMENT "Synthesizing the animals' calls"
  VERBATIM)
add_custom_target(wumbly_calls DEPENDS ${wumbly_calls_outputs})

# The clips the app makes in code (effects, the games' own sounds) are made
# once at build time into ${WUMBLY_RESOURCE_DIR}, beside the spoken clips, so
# no scene synthesizes one as it starts. The bake links the app's code and
# runs again whenever that changes; it takes well under a second.
add_executable(wumbly_clips_bake ${CMAKE_SOURCE_DIR}/tools/clips/clips_bake.cpp)
target_link_libraries(wumbly_clips_bake PRIVATE wumbly_app_lib)
add_custom_command(
  OUTPUT ${WUMBLY_RESOURCE_DIR}/clips.txt
  COMMAND wumbly_clips_bake ${WUMBLY_RESOURCE_DIR}
  DEPENDS wumbly_clips_bake
  COMMENT "Baking the clips made in code"
  VERBATIM)
add_custom_target(wumbly_clips DEPENDS ${WUMBLY_RESOURCE_DIR}/clips.txt)

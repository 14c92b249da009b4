# cmake -DWUMBLY=BIN -DMONKEY=BIN -DOUT=DIR -DKEY=HEADER -P bake_first_frames.cmake
#
# Opens every scene headless to its first frame with DIR as the picture
# cache, so that DIR holds, under the drawing code's key, every picture a
# scene shows when it opens: a first start reads them instead of drawing.
# Only first frames: pictures shown later (a win layer, a dialog, the next
# level) are drawn when first needed and kept in the user's cache. A scene
# that fails to open bakes nothing and fails nothing: its pictures are drawn
# at run time, as without this.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${MONKEY} --list-scenes OUTPUT_VARIABLE scenes RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(WARNING "cannot list the scenes: no pictures baked")
  return()
endif()
string(REGEX REPLACE "\n" ";" scenes "${scenes}")
set(data ${OUT}/../picture-bake-data)
foreach(scene ${scenes})
  if(scene STREQUAL "")
    continue()
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WUMBLY_PICTURE_CACHE=${OUT} SDL_AUDIODRIVER=dummy
      ${WUMBLY} --headless --scene ${scene} --seconds 0 --data-dir ${data}
    RESULT_VARIABLE opened OUTPUT_QUIET ERROR_QUIET)
  if(NOT opened EQUAL 0)
    message(WARNING "${scene} did not open (${opened}): its pictures are drawn at run time")
  endif()
endforeach()
file(REMOVE_RECURSE ${data})
file(READ ${KEY} key)
file(WRITE ${OUT}/baked.txt "${key}")

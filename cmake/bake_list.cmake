# wumbly_bake_list(JOINED STAMP OUTPUTS_VAR FILE...)
#
# Joins the list files of a build-time bake (the shared list and each game's
# own) into JOINED, rewritten only when its content changes so an unchanged
# list bakes nothing, and sets OUTPUTS_VAR to what the bake makes: STAMP and
# <resource dir>/<path>.wav for every line "path<TAB>...". Lines starting
# with "#" are comments.
function(wumbly_bake_list joined stamp outputs_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  set(text "")
  foreach(f ${ARGN})
    file(READ ${f} part)
    string(APPEND text "${part}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${joined} CONTENT "${text}" @ONLY)
  file(STRINGS ${joined} lines ENCODING UTF-8)
  set(outputs ${stamp})
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^#\t][^\t]*)\t")
      list(APPEND outputs ${WUMBLY_RESOURCE_DIR}/${CMAKE_MATCH_1}.wav)
    endif()
  endforeach()
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()

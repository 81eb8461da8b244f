# Bakes every clip that assets/audio/clips.csv lists into baked/audio/<clip>.ogg.

block()
  set(folder ${PROJECT_SOURCE_DIR}/assets/audio)
  set(baker ${PROJECT_SOURCE_DIR}/tools/bake-sound)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/clips.csv)
  file(STRINGS ${folder}/clips.csv rows REGEX "/")
  # Any score may include any part. The baker's cache makes short work of the clips that did not change.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.abc ${folder}/*.sox)

  foreach(row IN LISTS rows)
    string(REGEX REPLACE ",.*" "" clip ${row})
    set(output ${PROJECT_BINARY_DIR}/baked/audio/${clip}.ogg)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${baker} ${folder} ${clip} ${output}
                       DEPENDS ${baker} ${folder}/clips.csv ${sources}
                       COMMENT "Baking the sound ${clip}"
                       VERBATIM)
    list(APPEND outputs ${output})
  endforeach()

  add_custom_target(audio DEPENDS ${outputs})
  add_dependencies(assets audio)
endblock()

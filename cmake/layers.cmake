# Layers are object libraries, so that a component which only a template names is still linked in.

option(PALLIDORA_UNITY "Compile each folder as one unit: much quicker from cold, slower after a small change" ON)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE PkgConfig::EngineLibraries PkgConfig::PlatformLibraries)

set(PALLIDORA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random>
    <ranges> <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <tsl/ordered_map.h>)
set(PALLIDORA_LAYERS "")

# In a unity build each folder is compiled as one unit, so file-local names must be unique within their folder.
function(group_by_folder target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${PALLIDORA_UNITY} UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS ARGN)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder FILENAME group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# pallidora_layer(<name> <folders below src/>...)
function(pallidora_layer name)
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC common)
  group_by_folder(${name} ${sources})
  if(name STREQUAL engine)
    target_precompile_headers(engine PRIVATE ${PALLIDORA_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
  set(PALLIDORA_LAYERS ${PALLIDORA_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# pallidora_program(<name> UP_TO <layer> SOURCES <files>...) links the layers up to and including <layer>.
function(pallidora_program name)
  cmake_parse_arguments(PROGRAM "" "UP_TO" "SOURCES" ${ARGN})
  list(FIND PALLIDORA_LAYERS ${PROGRAM_UP_TO} last)
  math(EXPR count "${last} + 1")
  list(SUBLIST PALLIDORA_LAYERS 0 ${count} layers)
  add_executable(${name} ${PROGRAM_SOURCES})
  target_link_libraries(${name} PRIVATE ${layers})
endfunction()

set_source_files_properties(${PROJECT_SOURCE_DIR}/src/engine/base/files.cpp PROPERTIES
  SKIP_PRECOMPILE_HEADERS ON
  SKIP_UNITY_BUILD_INCLUSION ON
  COMPILE_DEFINITIONS "PALLIDORA_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";PALLIDORA_BINARY_DIR=\"${PROJECT_BINARY_DIR}\"")

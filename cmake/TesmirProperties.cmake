# tesmir_add_properties(<target> TABLE <file> CLASS <qualified class> NAME <relative path without extension>)
#
# Generates, from a property declaration table (see GenerateProperties.py), the fragment
# "<NAME>Properties.h" that the class includes inside its body, and "<NAME>Properties.cpp" with
# its setters, both under the build's generated folder. Runs when CMake configures; the table
# and the generator are configure dependencies.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TESMIR_PROPERTY_GENERATOR "${CMAKE_CURRENT_LIST_DIR}/GenerateProperties.py")

function(tesmir_add_properties target)
  cmake_parse_arguments(ARG "" "TABLE;CLASS;NAME" "" ${ARGN})
  get_filename_component(table "${ARG_TABLE}" ABSOLUTE)
  set(header "${TESMIR_GENERATED_DIR}/${ARG_NAME}Properties.h")
  set(source "${TESMIR_GENERATED_DIR}/${ARG_NAME}Properties.cpp")
  get_filename_component(dir "${header}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${TESMIR_PROPERTY_GENERATOR}" "${table}" "${ARG_CLASS}" "${header}" "${source}"
      "${ARG_NAME}.h"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARG_TABLE}: the properties could not be generated")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}" "${TESMIR_PROPERTY_GENERATOR}"
    "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/generated_file.py")
  target_sources(${target} PRIVATE "${header}" "${source}")
endfunction()

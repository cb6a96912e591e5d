# Helpers every library, test and benchmark of Tesmir is declared with.
include(CMakeParseArguments)

set(TESMIR_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
# Generous, so that a heavy test still ends in time on two busy cores; a hung one fails anyway.
set(TESMIR_TEST_TIMEOUT 300 CACHE STRING "Seconds one test may run")

function(tesmir_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Woverloaded-virtual)
  if(TESMIR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tesmir_add_library(<name> SOURCES ... [LIBS ...])
# One static library; headers are included from the repository root ("common/Crc.h").
function(tesmir_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_include_directories(${name} SYSTEM PUBLIC "${TESMIR_GENERATED_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  tesmir_warnings(${name})
  # Coverage for the fuzz targets on the libraries only: tests and programs stay plain.
  if(TESMIR_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# tesmir_add_test(<name> LABEL <library> SOURCES ... [LIBS ...] [QTEST])
# GoogleTest cases are discovered one by one; QTEST runs a Qt Test program as one case.
function(tesmir_add_test name)
  cmake_parse_arguments(ARG "QTEST" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT TESMIR_BUILD_TESTS)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${TESMIR_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  tesmir_warnings(${name})
  set(env "QT_QPA_PLATFORM=offscreen")
  if(ARG_QTEST)
    target_link_libraries(${name} PRIVATE Qt5::Test tesmir_sanitizer_defaults)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  else()
    # The sanitizer settings directly: an archive would only lend them when something asks.
    target_link_libraries(${name} PRIVATE tesmir_gtest_main tesmir_sanitizer_defaults)
    # Parameterised cases are named by their suite's name generator, never by a dump of the value.
    gtest_discover_tests(${name}
      NO_PRETTY_VALUES
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  endif()
endfunction()

# tesmir_add_benchmark(<name> SOURCES ... [LIBS ...])
function(tesmir_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TESMIR_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  tesmir_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY TESMIR_BENCHMARKS ${name})
endfunction()

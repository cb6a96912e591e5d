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

# The front end's libraries that no fuzz target reads its input with. Their tests spend their
# time in Qt's QML engine and scene graph: like a test's own code, they are not optimised in a
# Debug tree, nor instrumented for coverage.
set(TESMIR_UNFUZZED_LIBRARIES corvalite tesmirqml lumivexqml tesmircontrollers quickflux sortfilterproxy
  outputmodules psnoutput)

# tesmir_add_library(<name> SOURCES ... [LIBS ...])
# One static library; headers are included from the repository root ("common/Crc.h").
function(tesmir_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_include_directories(${name} SYSTEM PUBLIC "${TESMIR_GENERATED_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  tesmir_warnings(${name})
  if(name IN_LIST TESMIR_UNFUZZED_LIBRARIES)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  elseif(TESMIR_FUZZ)
    # Coverage for the fuzz targets on the libraries only: tests and programs stay plain.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# tesmir_add_test(<name> LABEL <library> SOURCES ... [LIBS ...] [QTEST] [DISPLAY_XVFB])
# GoogleTest cases are discovered one by one; QTEST runs a Qt Test program as one case.
# DISPLAY_XVFB runs the program on a display of its own (Xvfb, Mesa's software OpenGL) with a
# QGuiApplication: scene-graph items draw nothing on the offscreen platform's software backend.
function(tesmir_add_test name)
  cmake_parse_arguments(ARG "QTEST;DISPLAY_XVFB" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT TESMIR_BUILD_TESTS)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${TESMIR_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  tesmir_warnings(${name})
  # A test's own code runs once per case: unoptimised it compiles in half the time, while the
  # libraries it tests keep the tree's optimisation.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  set(env "QT_QPA_PLATFORM=offscreen")
  set(gtest_main tesmir_gtest_main)
  if(ARG_DISPLAY_XVFB)
    set(env "QT_QPA_PLATFORM=xcb")
    set(gtest_main tesmir_gtest_gui_main)
    # Every run (the case discovery too) gets an X server of its own. libxkbcommon hands strndup
    # buffers without a terminating zero, which AddressSanitizer's strict string checks take for
    # an overflow.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
      "env;ASAN_OPTIONS=strict_string_checks=0;${PROJECT_SOURCE_DIR}/cmake/run-with-xvfb")
  endif()
  if(ARG_QTEST)
    target_link_libraries(${name} PRIVATE Qt5::Test tesmir_sanitizer_defaults)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  else()
    # The sanitizer settings directly: an archive would only lend them when something asks.
    target_link_libraries(${name} PRIVATE ${gtest_main} tesmir_sanitizer_defaults)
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
  # Optimised only where they are measured: the instrumented tree builds them to keep them
  # compiling, and never runs them, so their own code goes uninstrumented and without debug
  # information there.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0> "$<$<BOOL:${TESMIR_SANITIZE}>:-fno-sanitize=all;-g0>")
  set_property(GLOBAL APPEND PROPERTY TESMIR_BENCHMARKS ${name})
endfunction()

# tesmir_add_qml_test(<name> LABEL <library> QML_DIR <dir> SOURCES ... [LIBS ...] [IMPORT_PATHS ...]
#                     [TIMEOUT <s>] [WIDGETS] [QT3D])
# One Qt Quick Test program per QML module: its sources hold a QmlTestSetup subclass and
# QUICK_TEST_MAIN_WITH_SETUP, and it runs the tst_*.qml files of QML_DIR. CTest runs it on an X
# server of its own with Mesa's software OpenGL (cmake/run-with-xvfb); any warning fails it, and
# `Pixels.save` writes into <build>/qml-screenshots/. WIDGETS runs it in a QApplication, which Qt's
# platform dialogs need where the platform has none of its own. QT3D, for a program whose cases
# make Qt 3D scenes, suppresses the leaks of Qt 3D itself (common/testing/qml/Qt3dLeaks.supp).
function(tesmir_add_qml_test name)
  cmake_parse_arguments(ARG "WIDGETS;QT3D" "LABEL;QML_DIR;TIMEOUT" "SOURCES;LIBS;IMPORT_PATHS" ${ARGN})
  if(NOT TESMIR_BUILD_TESTS)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${TESMIR_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tesmir_qml_test_support tesmir_sanitizer_defaults)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}")
  tesmir_warnings(${name})
  set(options)
  foreach(path IN LISTS ARG_IMPORT_PATHS)
    list(APPEND options -import "${path}")
  endforeach()
  if(ARG_WIDGETS)
    list(APPEND options -widgets)
  endif()
  add_test(NAME ${name}
    COMMAND "${PROJECT_SOURCE_DIR}/cmake/run-with-xvfb" $<TARGET_FILE:${name}> -input "${ARG_QML_DIR}" ${options})
  # libxkbcommon-x11 hands strndup unterminated strings, which strict string checks misread.
  set(env "TESMIR_QML_SCREENSHOTS=${CMAKE_BINARY_DIR}/qml-screenshots;ASAN_OPTIONS=strict_string_checks=0")
  if(ARG_QT3D)
    list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/common/testing/qml/Qt3dLeaks.supp")
  endif()
  # A module's whole suite is one test, far longer than a GoogleTest case: started first (CTest runs
  # in descending cost until it has timings of its own), none is left running alone at the end.
  set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} COST 100
    ENVIRONMENT "${env}")
endfunction()

# Every outside library comes from Debian (see scripts/setup).
find_package(Threads REQUIRED)
# Only the Qt modules the code uses (Widgets for Qt 5's undo stack, Gui for vectors, matrices and colours,
# Quick for the front end's items and image providers).
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Network Qml Quick Widgets 3DCore 3DRender 3DInput 3DLogic)
find_package(FlatBuffers 2.0 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_program(FLATC_EXECUTABLE flatc REQUIRED)

if(TESMIR_BUILD_TESTS)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Gui Quick QuickTest Test)
  find_package(GTest REQUIRED)
endif()
if(TESMIR_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
  find_package(ZLIB REQUIRED) # the CRC benchmark's baseline
endif()

set(CMAKE_AUTOMOC ON)

# Every outside library comes from Debian (see scripts/setup).
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Qml Quick QuickControls2 Multimedia Concurrent Test)
find_package(FlatBuffers 2.0 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_program(FLATC_EXECUTABLE flatc REQUIRED)

if(TESMIR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TESMIR_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

set(CMAKE_AUTOMOC ON)

# Writes OUTPUT, a source that holds the commit SOURCE_DIR is checked out at ("unknown" outside
# a checkout of its own, as in a tarball), rewriting it only when that changed: a new commit
# recompiles this one source, an unchanged one nothing.
# Usage: cmake -DSOURCE_DIR=<dir> -DOUTPUT=<file.cpp> [-DGIT_EXECUTABLE=<git>] -P WriteBuildCommit.cmake
if(NOT GIT_EXECUTABLE)
  find_program(GIT_EXECUTABLE git)
endif()
set(commit "unknown")
if(GIT_EXECUTABLE)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel HEAD
    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE result)
  if(result EQUAL 0)
    string(REPLACE "\n" ";" answer "${answer}")
    list(GET answer 0 top)
    list(GET answer 1 head)
    file(REAL_PATH "${SOURCE_DIR}" source)
    file(REAL_PATH "${top}" top)
    # A tarball unpacked inside another checkout is no checkout of its own.
    if(top STREQUAL source AND head MATCHES "^[0-9a-f]+$")
      string(SUBSTRING "${head}" 0 12 commit)
    endif()
  endif()
endif()
set(text "// Generated at build time by cmake/WriteBuildCommit.cmake.\n#include \"app/BuildCommit.h\"\n\nconst char* tesmir::buildCommit() { return \"${commit}\"; }\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()

# Runs flatc (FLATC and ARGS given with -D) and prints what it says, except its advice that field
# names be snake_case: our field names are the JSON keys and wire names the tables are read and
# written with, camelCase by design, and a warning repeated on every build hides real ones.
execute_process(COMMAND ${FLATC} ${ARGS}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
  string(STRIP "${line}" stripped)
  # flatc heads its warnings with a bare "warning:" line; each warning names itself again.
  if(NOT stripped STREQUAL "" AND NOT stripped STREQUAL "warning:"
      AND NOT stripped MATCHES "field names should be lowercase snake_case")
    message("${line}")
  endif()
endforeach()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "flatc failed (${result})")
endif()

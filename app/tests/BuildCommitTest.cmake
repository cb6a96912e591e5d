# The build's commit source over a checkout, a later commit of it, a tree without a checkout and
# a tree unpacked inside another checkout. Usage: cmake -DSCRIPT=<WriteBuildCommit.cmake>
# -DWORK_DIR=<scratch folder> -P BuildCommitTest.cmake
find_program(git git REQUIRED)
file(REMOVE_RECURSE "${WORK_DIR}")
set(repo "${WORK_DIR}/repo")
file(MAKE_DIRECTORY "${repo}/unpacked" "${WORK_DIR}/plain")
set(output "${WORK_DIR}/BuildCommit.cpp")

function(run_git)
  execute_process(COMMAND "${git}" -C "${repo}" -c user.name=t -c user.email=t@t ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "git ${ARGN}: ${err}")
  endif()
  set(git_out "${out}" PARENT_SCOPE)
endfunction()

function(write_commit source)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${source}" "-DOUTPUT=${output}" -P "${SCRIPT}"
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "writing the commit of ${source} failed: ${err}")
  endif()
endfunction()

function(expect_commit expected)
  file(READ "${output}" text)
  if(NOT text MATCHES "return \"${expected}\";")
    message(FATAL_ERROR "expected ${expected}, the source reads:\n${text}")
  endif()
endfunction()

run_git(init -q)
run_git(commit -q --allow-empty -m first)
run_git(rev-parse --short=12 HEAD)
set(first "${git_out}")
string(LENGTH "${first}" length)
if(NOT length EQUAL 12)
  message(FATAL_ERROR "no short commit: ${first}")
endif()
write_commit("${repo}")
expect_commit("${first}")

# Unchanged, the source is left alone: it keeps a time long past.
execute_process(COMMAND touch -d "2001-01-01 00:00:00" "${output}" RESULT_VARIABLE touched)
write_commit("${repo}")
file(TIMESTAMP "${output}" written "%Y" UTC)
if(NOT touched EQUAL 0 OR NOT written STREQUAL "2001")
  message(FATAL_ERROR "an unchanged commit rewrote the source (${written})")
endif()

run_git(commit -q --allow-empty -m second)
run_git(rev-parse --short=12 HEAD)
write_commit("${repo}")
expect_commit("${git_out}")

write_commit("${WORK_DIR}/plain")
expect_commit("unknown")
write_commit("${repo}/unpacked")
expect_commit("unknown")
file(REMOVE_RECURSE "${WORK_DIR}")

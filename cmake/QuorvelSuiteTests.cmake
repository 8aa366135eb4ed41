# One process per GoogleTest suite, each case still a CTest test of its own name.
#
# Included by ctest (through the file quorvel_add_test_suite generates, which also names the cmake program,
# unknown to ctest's script mode): quorvel_write_suite_tests lists an executable's cases and writes, per
# suite, a runner test "<Suite>.*" that runs the suite in one process and keeps its XML report, and one
# test "<Suite>.<Case>" per case that reports that case's outcome from the report. The cases require the runner as a CTest fixture, so `ctest -R <Suite>.<Case>`
# runs the suite's process first, and a report is never read from an earlier run.
#
# Run as a script (cmake -P) it is the runner (QUORVEL_SUITE_STEP=run) or a case (QUORVEL_SUITE_STEP=case).
# The runner passes when the process ran every case to the end, even if some failed: those failures
# belong to the cases, which fail by name. It fails when the process failed outside its cases (a crash,
# a sanitizer report, a leak found at exit, a suite's set-up), and then its cases are not run and the
# runner's log shows why. It also fails, naming the suite, when the process outlives the suite's time limit
# (cmake/test_time_limits.txt): it is stopped then, and CTest's own timeout, a little longer, is the
# backstop should the runner itself hang.

# Sanitizer reports end the process with this code, so they are told apart from failed cases (code 1).
set(quorvel_sanitizer_exit_code 86)
# How much longer than a suite's limit CTest waits for its runner, which stops the suite at the limit.
set(quorvel_runner_grace_seconds 30)

include("${CMAKE_CURRENT_LIST_DIR}/QuorvelTimeLimits.cmake")

# Appends the runner of one suite to script. CTest starts costlier tests first when it has no timings of
# its own yet (a fresh clone): a suite costs its number of cases, and the suites named in LONG_TESTS cost
# more than any other, in the order named, so they run beside the short ones instead of last.
macro(quorvel_append_runner)
  if(NOT suite STREQUAL "")
    set(cost ${case_count})
    list(FIND long_tests "${suite}" long_index)
    if(long_index GREATER_EQUAL 0)
      list(LENGTH long_tests long_count)
      math(EXPR cost "${cost} + 100000 * (${long_count} - ${long_index})")
    endif()
    quorvel_time_limit("${suite}" limit)
    math(EXPR ctest_limit "${limit} + ${quorvel_runner_grace_seconds}")
    string(APPEND script
      "add_test([==[${suite}.*]==] [==[${arg_CMAKE}]==] -DQUORVEL_SUITE_STEP=run"
      " [==[-DEXECUTABLE=${arg_EXECUTABLE}]==] [==[-DSUITE=${suite}]==] [==[-DREPORT=${report}]==]"
      " -DTIME_LIMIT=${limit} -P [==[${this_script}]==])\n"
      "set_tests_properties([==[${suite}.*]==] PROPERTIES FIXTURES_SETUP [==[${fixture}]==]"
      " TIMEOUT ${ctest_limit} COST ${cost} ENVIRONMENT [==[${environment}]==])\n"
      "${case_script}")
  endif()
endmacro()

function(quorvel_write_suite_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "EXECUTABLE;CMAKE;OUTPUT;REPORT_DIR;FIXTURE_PREFIX;TIME_LIMITS;LONG_TESTS"
                        "ENVIRONMENT")
  execute_process(COMMAND "${arg_EXECUTABLE}" --gtest_list_tests
    ENCODING UTF-8 TIMEOUT 300 RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the cases of ${arg_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
  endif()

  quorvel_read_time_limits("${arg_TIME_LIMITS}")
  set(long_tests ${arg_LONG_TESTS})
  set(environment ${arg_ENVIRONMENT})
  list(TRANSFORM environment REPLACE "^(ASAN_OPTIONS|UBSAN_OPTIONS)=(.*)$"
       "\\1=\\2:exitcode=${quorvel_sanitizer_exit_code}")
  set(this_script "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  file(MAKE_DIRECTORY "${arg_REPORT_DIR}")

  set(script "")
  set(suite "")
  # Comments name type and value parameters ("Suite.  # TypeParam = int", "  Case/0  # GetParam() = 3");
  # they go before the lines become a list, as brackets and semicolons in them would split it wrongly.
  string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
      set(next_suite "${CMAKE_MATCH_1}")  # before the runner's own matching clears it
      quorvel_append_runner()
      set(suite "${next_suite}")
      string(MAKE_C_IDENTIFIER "${suite}" report_name)
      set(report "${arg_REPORT_DIR}/${report_name}.xml")
      set(fixture "${arg_FIXTURE_PREFIX}:${suite}")
      set(case_count 0)
      set(case_script "")
    elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
      set(case "${CMAKE_MATCH_1}")
      math(EXPR case_count "${case_count} + 1")
      set(disabled FALSE)
      if(case MATCHES "^DISABLED_" OR suite MATCHES "(^|/)DISABLED_")
        set(disabled TRUE)
      endif()
      string(APPEND case_script
        "add_test([==[${suite}.${case}]==] [==[${arg_CMAKE}]==] -DQUORVEL_SUITE_STEP=case"
        " [==[-DSUITE=${suite}]==] [==[-DCASE=${case}]==] [==[-DREPORT=${report}]==]"
        " -P [==[${this_script}]==])\n"
        "set_tests_properties([==[${suite}.${case}]==] PROPERTIES FIXTURES_REQUIRED [==[${fixture}]==]"
        " DISABLED ${disabled} SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
    endif()
  endforeach()
  quorvel_append_runner()
  file(WRITE "${arg_OUTPUT}" "${script}")
endfunction()

# The runner: the suite's cases in one process, its XML report kept for the cases.
function(quorvel_run_suite)
  file(REMOVE "${REPORT}")
  get_filename_component(report_dir "${REPORT}" DIRECTORY)
  file(MAKE_DIRECTORY "${report_dir}")
  execute_process(COMMAND "${EXECUTABLE}" "--gtest_filter=${SUITE}.*" "--gtest_output=xml:${REPORT}"
    TIMEOUT ${TIME_LIMIT} RESULT_VARIABLE result)
  if(NOT result MATCHES "^[0-9]+$" AND result MATCHES "timeout")
    file(REMOVE "${REPORT}")
    message(FATAL_ERROR "${SUITE} did not finish within its time limit of ${TIME_LIMIT} s and was stopped:"
                        " a case waits for something that never comes, or the suite has outgrown its limit"
                        " (cmake/test_time_limits.txt). Its output above shows the case it was running.")
  endif()
  if(result STREQUAL "0" AND EXISTS "${REPORT}")
    return()
  endif()
  if(result STREQUAL "1" AND EXISTS "${REPORT}")
    # A failure outside every case (a suite's set-up or tear-down) is no case's to report.
    file(READ "${REPORT}" xml LIMIT 4096)
    if(xml MATCHES "<testsuites [^>]*failures=\"[1-9]")
      message("Some cases of ${SUITE} failed; each is reported by its own test.")
      return()
    endif()
  endif()
  file(REMOVE "${REPORT}")
  message(FATAL_ERROR "The process running ${SUITE} failed outside its cases (exit: ${result}); its output above says why.")
endfunction()

# A case: its outcome as the runner's report records it.
function(quorvel_report_case)
  if(NOT EXISTS "${REPORT}")
    message(FATAL_ERROR "No report of ${SUITE}: its process did not run to the end.")
  endif()
  file(READ "${REPORT}" xml)
  string(FIND "${xml}" "<testsuite name=\"${SUITE}\"" suite_start)
  if(suite_start EQUAL -1)
    message(FATAL_ERROR "${SUITE} is missing from its report.")
  endif()
  string(SUBSTRING "${xml}" ${suite_start} -1 xml)
  string(FIND "${xml}" "</testsuite>" suite_end)
  string(SUBSTRING "${xml}" 0 ${suite_end} xml)
  string(FIND "${xml}" "<testcase name=\"${CASE}\"" case_start)
  if(case_start EQUAL -1)
    message(FATAL_ERROR "${SUITE}.${CASE} is missing from its suite's report.")
  endif()
  string(SUBSTRING "${xml}" ${case_start} -1 xml)
  # A case without failures or skip notes closes its own element: <testcase ... />.
  string(REGEX MATCH "^<testcase [^>]*/>" empty_case "${xml}")
  if(NOT empty_case STREQUAL "")
    set(element "${empty_case}")
  else()
    string(FIND "${xml}" "</testcase>" case_end)
    string(SUBSTRING "${xml}" 0 ${case_end} element)
  endif()
  string(REGEX MATCH "time=\"([0-9.]+)\"" time "${element}")
  set(seconds "${CMAKE_MATCH_1}")
  if(element MATCHES "<failure")
    set(text "")
    set(rest "${element}")
    string(FIND "${rest}" "<![CDATA[" start)
    while(NOT start EQUAL -1)
      math(EXPR start "${start} + 9")
      string(SUBSTRING "${rest}" ${start} -1 rest)
      string(FIND "${rest}" "]]>" end)
      string(SUBSTRING "${rest}" 0 ${end} part)
      string(APPEND text "${part}\n")
      string(SUBSTRING "${rest}" ${end} -1 rest)
      string(FIND "${rest}" "<![CDATA[" start)
    endwhile()
    message(FATAL_ERROR "[  FAILED  ] ${SUITE}.${CASE} (${seconds} s)\n${text}")
  elseif(element MATCHES "result=\"skipped\"")
    message("[  SKIPPED ] ${SUITE}.${CASE}")
  else()
    message("[       OK ] ${SUITE}.${CASE} (${seconds} s in the suite's process)")
  endif()
endfunction()

if(QUORVEL_SUITE_STEP STREQUAL "run")
  quorvel_run_suite()
elseif(QUORVEL_SUITE_STEP STREQUAL "case")
  quorvel_report_case()
endif()

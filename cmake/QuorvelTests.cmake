# One test executable per library: every *.cpp under the folder, registered with CTest case by case.
#
#   quorvel_add_test_suite(<target> <folder> [PROCESS_PER_SUITE] <libraries>...)
#
# PROCESS_PER_SUITE: one process runs all cases of a GoogleTest suite, and CTest still reports each case
# by name from that process's XML report (cmake/QuorvelSuiteTests.cmake). A sanitized test process costs
# about half a second before its first case (the sanitizers' start and leak check, and for the Qt
# libraries a QApplication with the design system's fonts), which a process per case paid hundreds of
# times over.

# Each test process has a time limit sized from its measured time (cmake/test_time_limits.txt), so a hang
# fails in minutes and names its suite.
include("${CMAKE_CURRENT_LIST_DIR}/QuorvelTimeLimits.cmake")

# How long a test's wait for an event may last, in seconds: longer than any process's time limit, so a
# wait never gives up before its process would be stopped anyway (design/tests/support/event_wait.h), and
# a loaded machine slows a run down but never fails it.
set(QUORVEL_TEST_TIMEOUT 1500 CACHE STRING "Longest wait of a test for an event, in seconds")
if(QUORVEL_TEST_TIMEOUT LESS quorvel_longest_time_limit)
  message(FATAL_ERROR "QUORVEL_TEST_TIMEOUT must be at least the longest time limit (${quorvel_longest_time_limit} s)")
endif()
set(QUORVEL_TEST_TIME_LIMITS "${CMAKE_CURRENT_LIST_DIR}/test_time_limits.txt")
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QUORVEL_TEST_TIME_LIMITS}")
quorvel_read_time_limits("${QUORVEL_TEST_TIME_LIMITS}")

set(QUORVEL_TEST_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# Suites that take far longer than the rest (a helper process killed fifty times, whole-project saves and
# reads, large codec round trips): CTest starts them first so they run beside the short ones instead of
# last, the first named first. scripts/build_time_report lists the slowest; a suite that joins them
# belongs here.
set(QUORVEL_LONG_TESTS
  ProjectStoreCrash ProjectRestart LocalProjects LocalVersions ImageDecoder SaveWhileDrawing StartupTest
  AppRoadTest QvlDecode QvlRoundTrip InflateTest ExporterTest RouteWalk)

function(quorvel_add_test_suite name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PROCESS_PER_SUITE" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QUORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUORVEL_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    QUORVEL_TEST_TIMEOUT_S=${QUORVEL_TEST_TIMEOUT})
  # A position-independent test executable spends its start applying the sanitizers' million and more
  # relative relocations; every test process pays that, so the executables are linked at a fixed address.
  target_link_options(${name} PRIVATE -no-pie)
  # Test code is compiled without optimisation in the sanitized build: most of a test file's compile time
  # went to optimising and generating its many small test bodies, which run once. The engine under test
  # keeps its optimisation (core/CMakeLists.txt); the widget libraries are unoptimised here too.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  # Test files are compiled thirty-two to a unit: each alone spent most of its time on the same headers
  # and on generating the same unoptimised inline code again, and a unit of 32 files built in two thirds
  # of the time of four units of 8. Each file keeps its cases and helpers in a namespace named after the
  # file, so no two files clash when compiled together.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-output")

  if(arg_PROCESS_PER_SUITE)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
    set(report_dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_reports")
    # Runs inside ctest: lists the cases again only when the executable changed since the last listing.
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(executable [==[$<TARGET_FILE:${name}>]==])
set(list_file [==[${list_file}]==])
set(script [==[${PROJECT_SOURCE_DIR}/cmake/QuorvelSuiteTests.cmake]==])
if(NOT EXISTS \"\${executable}\")
  add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS \"\${list_file}\" OR \"\${executable}\" IS_NEWER_THAN \"\${list_file}\"
   OR \"\${script}\" IS_NEWER_THAN \"\${list_file}\"
   OR [==[${QUORVEL_TEST_TIME_LIMITS}]==] IS_NEWER_THAN \"\${list_file}\")
  include(\"\${script}\")
  quorvel_write_suite_tests(
    EXECUTABLE \"\${executable}\"
    CMAKE [==[${CMAKE_COMMAND}]==]
    OUTPUT \"\${list_file}\"
    REPORT_DIR [==[${report_dir}]==]
    FIXTURE_PREFIX [==[${name}]==]
    TIME_LIMITS [==[${QUORVEL_TEST_TIME_LIMITS}]==]
    LONG_TESTS [==[${QUORVEL_LONG_TESTS}]==]
    ENVIRONMENT [==[${QUORVEL_TEST_ENVIRONMENT}]==])
endif()
include(\"\${list_file}\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  else()
    quorvel_time_limit(${name} limit)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "${QUORVEL_TEST_ENVIRONMENT}" TIMEOUT ${limit})
  endif()
endfunction()

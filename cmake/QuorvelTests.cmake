# One test executable per library: every *.cpp under the folder, registered test by test with CTest.

# CTest's timeout of one test process, in seconds. Test waits give up only at this limit
# (design/tests/support/wait_limit.h), so a loaded machine slows a run down but never fails it.
set(QUORVEL_TEST_TIMEOUT 1500 CACHE STRING "CTest timeout of one test process, in seconds")

set(QUORVEL_TEST_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

function(quorvel_add_test_suite name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QUORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUORVEL_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    QUORVEL_TEST_TIMEOUT_S=${QUORVEL_TEST_TIMEOUT})
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-output")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${QUORVEL_TEST_ENVIRONMENT}" TIMEOUT ${QUORVEL_TEST_TIMEOUT})
endfunction()

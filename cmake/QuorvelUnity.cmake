# A library's sources compiled a few to a unit, each unit from one folder.
#
#   quorvel_unity_by_folder(<target> <source_root> <batch_size> [EXCLUDE <file> ...])
#
# Compiled alone, each source of a Qt library spent most of its time on the same headers and on the
# optimised, sanitized copies of the same inline Qt and standard-library code. Files of one folder share
# most of their includes, so each folder's sources, in name order, go into units of at most <batch_size>
# files (unity_<folder>_<n>_cxx.cxx in the build folder).
#
# Files of one unit see each other's anonymous namespaces and static functions, so scripts/unity_units
# keeps apart, when configuring, the files whose file-local names meet: the same name defined in both (a
# compile error), or a file-local function of one that the other calls unqualified (which could silently
# take the other file's helper). Its check, the CTest test <target>_unity_units, finds names that met
# since the last configure (configuring again regroups). A file that cannot share a unit for a reason the
# script does not see goes under EXCLUDE, with the reason, and is compiled alone.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(quorvel_unity_by_folder target root batch_size)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "EXCLUDE")
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  foreach(excluded IN LISTS arg_EXCLUDE)
    if(NOT EXISTS "${root}/${excluded}")
      message(FATAL_ERROR "quorvel_unity_by_folder(${target}): ${excluded} is excluded but does not exist")
    endif()
    list(REMOVE_ITEM sources "${root}/${excluded}")
  endforeach()
  set(units_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_units.txt")
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/scripts/unity_units" group ${batch_size} "${root}"
            "${units_file}" ${sources}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/unity_units could not group the sources of ${target}")
  endif()
  file(STRINGS "${units_file}" unit_lines)
  foreach(line IN LISTS unit_lines)
    if(line MATCHES "^([^ ]+) (.+)$")
      set_source_files_properties("${CMAKE_MATCH_2}" TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # Sources without a group, the excluded files and the moc output, are compiled alone.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(QUORVEL_TESTS)
    add_test(NAME ${target}_unity_units
             COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/scripts/unity_units" check "${units_file}")
    set_tests_properties(${target}_unity_units PROPERTIES TIMEOUT 60)
  endif()
endfunction()

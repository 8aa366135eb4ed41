# Time limits of the test processes, read from cmake/test_time_limits.txt (the table, its rule and the
# reasons of the exceptions are written there). Included both when configuring (tests added by hand, such
# as the fuzz replays) and inside ctest, where the suites' runners are written.

# The longest limit any test process may have: a suite that needs more is split, not given more.
set(quorvel_longest_time_limit 600)

# Reads the table into quorvel_time_limit_<name> variables in the caller's scope, and the limit of names
# it does not list into quorvel_time_limit_default.
macro(quorvel_read_time_limits table)
  file(STRINGS "${table}" quorvel_time_limit_lines ENCODING UTF-8)
  foreach(quorvel_time_limit_line IN LISTS quorvel_time_limit_lines)
    # "Name  quiet-seconds  limit-seconds  [why]"; blank lines and lines starting with # are comments.
    if(quorvel_time_limit_line MATCHES "^([^ #]+) +([0-9.]+|-) +([0-9]+)( |$)")
      if(CMAKE_MATCH_3 GREATER quorvel_longest_time_limit)
        message(FATAL_ERROR "${table}: ${CMAKE_MATCH_1} asks for ${CMAKE_MATCH_3} s, more than the longest"
                            " limit of ${quorvel_longest_time_limit} s")
      endif()
      set("quorvel_time_limit_${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}")
    elseif(NOT quorvel_time_limit_line MATCHES "^ *(#|$)")
      message(FATAL_ERROR "${table}: cannot read the line \"${quorvel_time_limit_line}\"")
    endif()
  endforeach()
  if(NOT DEFINED quorvel_time_limit_default)
    message(FATAL_ERROR "${table}: no \"default\" line")
  endif()
endmacro()

# Sets out to the limit of the test or suite called name, in seconds: its line, or the default.
macro(quorvel_time_limit name out)
  if(DEFINED "quorvel_time_limit_${name}")
    set(${out} "${quorvel_time_limit_${name}}")
  else()
    set(${out} "${quorvel_time_limit_default}")
  endif()
endmacro()

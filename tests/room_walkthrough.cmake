# Plays one of the room's walkthroughs (content/walkthroughs/*.play) on a fresh store and, for a
# stage walkthrough "stage-NN.play", compares where it ends with the developer's stage skip to
# stage NN: the last "events" and "items" lines the walkthrough prints must agree with the skip's
# flag by flag and item by item, except where a header line names an event or an item that real
# play must leave otherwise ("# table-differs: event 44 ..." or "# table-differs: item 11 ...",
# one per line, with the reason after the number).
# Options and the expected exit code come from the header as in run_script.cmake.
cmake_policy(SET CMP0057 NEW)
file(STRINGS ${SCRIPT} lines)
set(options "")
set(expected_exit 0)
set(differs "")
set(event_differs "")
foreach(line IN LISTS lines)
  if(line MATCHES "^# options: (.*)$")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# expect-exit: ([0-9]+)$")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# table-differs: item ([0-9]+)")
    list(APPEND differs ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# table-differs: event ([0-9]+)")
    list(APPEND event_differs ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT "--content" IN_LIST options)
  list(PREPEND options --content ${CONTENT})
endif()
get_filename_component(name ${SCRIPT} NAME_WE)
file(MAKE_DIRECTORY ${WORK})

function(play script store out_var)
  file(REMOVE ${store} ${store}-wal ${store}-shm)
  execute_process(COMMAND ${PLAYER} --store ${store} ${ARGN} ${script}
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/..
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${out_var}_rc "${rc}" PARENT_SCOPE)
  set(${out_var}_err "${err}" PARENT_SCOPE)
endfunction()

# The last line of OUTPUT that starts with KEY, without the key.
function(last_line output key out_var)
  string(REGEX MATCHALL "(^|\n)${key} [^\n]*" found "${output}")
  list(LENGTH found n)
  if(n EQUAL 0)
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  list(GET found -1 line)
  string(REGEX REPLACE "^\n?${key} " "" line "${line}")
  set(${out_var} "${line}" PARENT_SCOPE)
endfunction()

play(${SCRIPT} ${WORK}/${name}.db walk ${options})
message("${walk}")
if(NOT walk_rc EQUAL expected_exit)
  message(FATAL_ERROR "exit code ${walk_rc}, expected ${expected_exit}\n${walk_err}")
endif()
if(NOT name MATCHES "^stage-([0-9]+)$")
  return()
endif()
math(EXPR stage "${CMAKE_MATCH_1}")

set(skip ${WORK}/${name}.skip.play)
file(WRITE ${skip} "wait 4\nstage ${stage}\nwait 1\nprint state\n")
play(${skip} ${WORK}/${name}.skip.db table --content ${CONTENT} --debug)
if(NOT table_rc EQUAL 0)
  message(FATAL_ERROR "the stage skip to ${stage} failed\n${table}${table_err}")
endif()

# The places where two digit strings differ, as " place:played/table", but for the exempt ones.
function(differing played table exempt out_var)
  set(diff "")
  string(LENGTH "${table}" count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last})
    string(SUBSTRING "${played}" ${i} 1 a)
    string(SUBSTRING "${table}" ${i} 1 b)
    if(NOT a STREQUAL b AND NOT i IN_LIST exempt)
      string(APPEND diff " ${i}:${a}/${b}")
    endif()
  endforeach()
  set(${out_var} "${diff}" PARENT_SCOPE)
endfunction()

last_line("${walk}" events walk_events)
last_line("${table}" events table_events)
if(walk_events STREQUAL "")
  message(FATAL_ERROR "the walkthrough prints no state (end it with \"print state\")")
endif()
differing("${walk_events}" "${table_events}" "${event_differs}" diff)
if(NOT diff STREQUAL "")
  message(FATAL_ERROR "events after the walkthrough differ from stage ${stage} of the table "
                      "(event:played/table):${diff}\nplayed ${walk_events}\ntable  ${table_events}")
endif()

last_line("${walk}" items walk_items)
last_line("${table}" items table_items)
differing("${walk_items}" "${table_items}" "${differs}" diff)
if(NOT diff STREQUAL "")
  message(FATAL_ERROR "items after the walkthrough differ from stage ${stage} of the table "
                      "(item:played/table):${diff}; a difference that real play must have is "
                      "named in a \"# table-differs: item N reason\" line")
endif()

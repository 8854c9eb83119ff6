# Runs one walkthrough script on a fresh store, from the repository's root (so that options may
# name fixture folders as "tests/fixtures/..."). It plays the content folder CONTENT unless its
# options name one. Options for the player come from a first line
# "# options: ..."; a line "# expect-exit: N" states the exit code the script must end with.
cmake_policy(SET CMP0057 NEW)
file(STRINGS ${SCRIPT} header LIMIT_COUNT 3)
set(options "")
set(expected_exit 0)
foreach(line IN LISTS header)
  if(line MATCHES "^# options: (.*)$")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# expect-exit: ([0-9]+)$")
    set(expected_exit ${CMAKE_MATCH_1})
  endif()
endforeach()
if(CONTENT AND NOT "--content" IN_LIST options)
  list(PREPEND options --content ${CONTENT})
endif()
get_filename_component(name ${SCRIPT} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
set(store ${WORK}/${name}.db)
file(REMOVE ${store} ${store}-wal ${store}-shm)
execute_process(COMMAND ${PLAYER} --store ${store} ${options} ${SCRIPT}
  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/..
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL expected_exit)
  message(FATAL_ERROR "exit code ${rc}, expected ${expected_exit}\n${err}")
endif()

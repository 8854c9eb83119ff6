# Plays a walkthrough of the content folder CONTENT with --trace on a fresh memory store and compares what it prints, byte for
# byte, with a checked-in reference: any change of message order, timing or state shows here.
# RUNNER, when given, is the program that runs PLAYER (node, for the web build).
execute_process(COMMAND ${RUNNER} ${PLAYER} --content ${CONTENT} --trace ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}\n${err}")
endif()
file(READ ${REFERENCE} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${ACTUAL} "${out}")
  message(FATAL_ERROR "the trace differs from ${REFERENCE}; this run's trace is in ${ACTUAL}:\n"
          "  diff ${REFERENCE} ${ACTUAL}")
endif()

# Runs the layer check on a tree that breaks the rules: it must fail and name exactly the
# expected breaches, file and line, so that a check which quietly stopped looking shows here.
execute_process(COMMAND bash ${CHECK} ${TREE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the check exited with ${rc}, not 1, on ${TREE}:\n${out}${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the check reported:\n${out}\nexpected (${EXPECTED}):\n${expected}")
endif()

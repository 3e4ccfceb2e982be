# Runs "fagmosaik-profile check [ARGS] FILE" and checks its exit status and report.
# -DTOOL=... -DFILE=... -DEXPECT=status -DMESSAGE=regex [-DARGS="--graense 50"]
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${TOOL} check ${args} ${FILE}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("exit code ${result}\n${output}${errors}")
if(NOT result EQUAL EXPECT)
  message(FATAL_ERROR "exit status ${result}, expected ${EXPECT}")
endif()
if(NOT output MATCHES "${MESSAGE}")
  message(FATAL_ERROR "the report does not match '${MESSAGE}'")
endif()

# Runs the school-name generator on a settings file and checks its outcome.
# -DTOOL=... -DSETTINGS=... -DOUTPUT=... -DEXPECT=success|failure [-DMESSAGE=regex]
execute_process(COMMAND ${TOOL} ${SETTINGS} ${OUTPUT}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
message("exit code ${result}\n${errors}${output}")

if(EXPECT STREQUAL "failure")
  if(result EQUAL 0)
    message(FATAL_ERROR "the generator accepted settings it must refuse")
  endif()
  if(NOT errors MATCHES "${MESSAGE}")
    message(FATAL_ERROR "the message does not match '${MESSAGE}'")
  endif()
else()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator refused valid settings")
  endif()
  file(READ ${OUTPUT} header)
  if(NOT header MATCHES "ScrambledName\\[\\]")
    message(FATAL_ERROR "the generated header holds no scrambled name")
  endif()
endif()

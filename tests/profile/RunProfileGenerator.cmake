# Runs the profile generator on a profile and key file and checks its outcome.
# -DTOOL=... -DPROFILE=... -DKEY=... -DOUTPUT=prefix -DEXPECT=success|failure [-DMESSAGE=regex]
execute_process(COMMAND ${TOOL} ${PROFILE} ${KEY} ${OUTPUT}.h ${OUTPUT}.cpp
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
message("exit code ${result}\n${errors}${output}")

if(EXPECT STREQUAL "failure")
  if(result EQUAL 0)
    message(FATAL_ERROR "the generator accepted a profile it must refuse")
  endif()
  if(NOT errors MATCHES "${MESSAGE}")
    message(FATAL_ERROR "the message does not match '${MESSAGE}'")
  endif()
else()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator refused a valid profile")
  endif()
  file(READ ${OUTPUT}.h header)
  file(READ ${OUTPUT}.cpp source)
  if(NOT header MATCHES "ScrambledName\\[\\]" OR NOT source MATCHES "const SchoolProfile& BuiltInProfile\\(\\)")
    message(FATAL_ERROR "the generated files hold no scrambled name or no profile")
  endif()
endif()

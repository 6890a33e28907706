# Runs the game with a command line and checks how it ends: the exit status and,
# if asked, text its output must contain. Called by ctest:
#   cmake -DEXE=... -DARGS="--param|99" -DSTATUS=1 [-DOUTPUT=regex] [-DTRACE=file] -P CliCheck.cmake
# ARGS separates arguments with "|" (ctest would split on ";").
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EXE} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
set(all "${out}${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "deepvein ${args}: exit status ${status}, wanted ${STATUS}\n${all}")
endif()
if(DEFINED OUTPUT AND NOT all MATCHES "${OUTPUT}")
  message(FATAL_ERROR "deepvein ${args}: output does not match '${OUTPUT}'\n${all}")
endif()
# A trace, when asked for, must hold the mining loop's events.
if(DEFINED TRACE)
  file(READ "${TRACE}" trace)
  foreach(event spawn pointer strike damage burst itemCountMod sound)
    if(NOT trace MATCHES "\"event\":\"${event}\"")
      message(FATAL_ERROR "trace ${TRACE} has no ${event} event")
    endif()
  endforeach()
  file(REMOVE "${TRACE}")
endif()

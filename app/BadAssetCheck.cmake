# Runs the game on a copy of the asset folder with one file made bad and checks
# that it stops with the asset's message. Called by ctest:
#   cmake -DEXE=... -DASSETS=dir -DWORK=dir -DFILE=data/X.json -DBAD=file|fifo
#         -DSTATUS=1 -DOUTPUT=regex -P BadAssetCheck.cmake
# BAD is the file copied over FILE, or "fifo" for a named pipe in its place,
# which must be refused without waiting for a writer.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${ASSETS}/data" "${ASSETS}/resources" DESTINATION "${WORK}")
file(REMOVE "${WORK}/${FILE}")
if(BAD STREQUAL "fifo")
  execute_process(COMMAND mkfifo "${WORK}/${FILE}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo ${WORK}/${FILE} failed")
  endif()
else()
  file(COPY_FILE "${BAD}" "${WORK}/${FILE}")
endif()
execute_process(COMMAND ${EXE} --headless --frames 5 --assets ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(all "${out}${err}")
file(REMOVE_RECURSE "${WORK}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "deepvein on a bad ${FILE}: exit status ${status}, wanted ${STATUS}\n${all}")
endif()
if(NOT all MATCHES "${OUTPUT}")
  message(FATAL_ERROR "deepvein on a bad ${FILE}: output does not match '${OUTPUT}'\n${all}")
endif()

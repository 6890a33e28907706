# The capture tools end to end, called by ctest:
#   cmake -DEXE=... -DSCRIPT=assets/captures/ad_2.jsonl -DWORK=dir [-DWINDOWED=ON] -P CaptureCheck.cmake
# A replay of the shipped script, recorded again, gives the same recording and,
# replayed once more, the same trace byte for byte; with WINDOWED also when the
# replay draws offscreen. Broken recordings and a missing ffmpeg end in a clear
# message. WINDOWED runs only the drawn part.
file(MAKE_DIRECTORY "${WORK}")

function(run status)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 600)
  if(NOT rc STREQUAL "${status}")
    message(FATAL_ERROR "${ARGN}: exit status ${rc}, wanted ${status}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(same a b what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${a}" "${b}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${what}: ${a} and ${b} differ")
  endif()
endfunction()

if(WINDOWED)
  # The whole script: sounds that end at other frames show late in it.
  run(0 ${EXE} --headless --replay ${SCRIPT} --trace ${WORK}/t3.jsonl)
  run(0 ${EXE} --offscreen --replay ${SCRIPT} --trace ${WORK}/t4.jsonl)
  same(${WORK}/t3.jsonl ${WORK}/t4.jsonl "trace of a drawn replay")
  file(REMOVE_RECURSE "${WORK}")
  return()
endif()

run(0 ${EXE} --headless --replay ${SCRIPT} --record ${WORK}/again.jsonl --trace ${WORK}/t1.jsonl)
same(${SCRIPT} ${WORK}/again.jsonl "recording a replay")
run(0 ${EXE} --headless --replay ${WORK}/again.jsonl --trace ${WORK}/t2.jsonl)
same(${WORK}/t1.jsonl ${WORK}/t2.jsonl "trace of a replay")
file(READ ${WORK}/t1.jsonl trace)
foreach(key Q W E R T)
  if(NOT trace MATCHES "\"event\":\"adKey\",\"key\":\"${key}\"")
    message(FATAL_ERROR "the script never pressed ${key}")
  endif()
endforeach()


# Truncated and garbled recordings.
file(READ ${SCRIPT} text)
string(SUBSTRING "${text}" 0 400 cut)
file(WRITE ${WORK}/cut.jsonl "${cut}")
run(1 ${EXE} --headless --replay ${WORK}/cut.jsonl)
if(NOT output MATCHES "--replay .*cut.jsonl: line [0-9]+: the line is cut short")
  message(FATAL_ERROR "truncated recording: ${output}")
endif()
string(REPLACE "\"dt\"" "\"dt" garbled "${cut}")
file(WRITE ${WORK}/garbled.jsonl "${garbled}\n")
run(1 ${EXE} --headless --replay ${WORK}/garbled.jsonl)
if(NOT output MATCHES "line 2: not a JSON object")
  message(FATAL_ERROR "garbled recording: ${output}")
endif()
# No ffmpeg on the PATH: a message, not a crash, before any frame is run.
run(1 ${CMAKE_COMMAND} -E env PATH=${WORK}/none ${EXE} --replay ${SCRIPT} --video ${WORK}/x.mp4)
if(NOT output MATCHES "--video needs ffmpeg")
  message(FATAL_ERROR "missing ffmpeg: ${output}")
endif()
file(REMOVE_RECURSE "${WORK}")

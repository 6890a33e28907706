# Coverage feedback for the fuzz programs (tests/fuzz/): the loaders' own code
# is instrumented, nothing else. Those are the sources that define an asset's
# Read, the JSON reader, the WAV reader and the entries that call them. Keeping it to them also keeps the
# instrumentation away from coroutines, which clang 14 cannot instrument for
# coverage ("Cannot represent a difference across sections").
file(GLOB_RECURSE candidates CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/zubkit/*.cpp ${CMAKE_SOURCE_DIR}/game/*.cpp)
# An allowlist filters by function too: every function of the listed files.
set(allow "fun:*\n")
foreach(file IN LISTS candidates)
  file(READ ${file} text)
  if(text MATCHES "Read\\(const (engine::)?JsonReader&" OR file MATCHES "/engine/assets/"
     OR file MATCHES "/engine/audio/AudioClip\\.cpp$")
    string(APPEND allow "src:${file}\n")
  endif()
endforeach()
string(APPEND allow "src:${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzTargets.cpp\n")
set(DEEPVEIN_FUZZ_ALLOWLIST ${CMAKE_BINARY_DIR}/fuzz-coverage-allowlist.txt)
file(WRITE ${DEEPVEIN_FUZZ_ALLOWLIST} "${allow}")
add_compile_options(-fsanitize=fuzzer-no-link
                    -fsanitize-coverage-allowlist=${DEEPVEIN_FUZZ_ALLOWLIST})

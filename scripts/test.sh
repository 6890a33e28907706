#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   DEEPVEIN_SANITIZE=1  builds the tests with ASan + UBSan (into build-asan/),
#                        with clang++, which also builds the fuzz programs
#                        (tests/fuzz/) and so checks the code compiles warning-free
#                        with a second compiler
# Both compile in batches (DEEPVEIN_UNITY): a clean build takes far less CPU.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
preload=""
if [ "${DEEPVEIN_SANITIZE:-0}" = "1" ]; then
  dir=build-asan
  # -O1: the sanitized tests run faster than at -O0 and still point at the
  # right lines; line tables are all a sanitizer report needs.
  cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" \
    -DDEEPVEIN_SANITIZE=ON -DDEEPVEIN_BENCH=OFF -DDEEPVEIN_UNITY=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # SDL opens the GL libraries at run time and closes them before exit, when
  # LeakSanitizer looks: a leak inside them then comes from an "unknown
  # module" that no suppression can name. Loaded from the start, they stay.
  for lib in libEGL.so.1 libEGL_mesa.so.0 libGLESv2.so.2 dri/swrast_dri.so; do
    for d in /usr/lib/x86_64-linux-gnu /usr/lib64 /usr/lib; do
      if [ -e "$d/$lib" ]; then preload="$preload${preload:+:}$d/$lib"; break; fi
    done
  done
else
  dir=build
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DDEEPVEIN_UNITY=ON
fi
cmake --build "$dir" -j "$jobs"
# Rendering tests draw offscreen through EGL: no display server needed.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
LD_PRELOAD="$preload" ctest --test-dir "$dir" --output-on-failure -j "$jobs"

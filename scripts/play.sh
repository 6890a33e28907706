#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it in a window.
# Extra arguments go to the game (for example: --size 720x1280).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs" --target deepvein
exec ./build/app/deepvein "$@"

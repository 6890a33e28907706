#!/usr/bin/env bash
# Whole-process wall time of the two headless runs that matter for tools and
# CI: start to exit with one frame, and ten minutes of autoplay. Prints each
# run's milliseconds and the median, and for the autoplay run the speed as a
# multiple of real time.
#   scripts/measure-startup.sh [BINARY] [RUNS]   (default build/app/deepvein, 9 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/app/deepvein}
runs=${2:-9}
[ -x "$bin" ] || { echo "no program at $bin (build first)" >&2; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Milliseconds of wall time for one run of the program with these arguments.
wall_ms() {
  local start end
  start=$(date +%s%N)
  "$bin" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure() {
  local label=$1
  shift
  "$bin" "$@" >/dev/null 2>&1  # once to warm the page cache
  local all=()
  for _ in $(seq "$runs"); do all+=("$(wall_ms "$@")"); done
  local mid
  mid=$(printf '%s\n' "${all[@]}" | median)
  echo "$label: median ${mid} ms over $runs runs (${all[*]})"
  LAST_MEDIAN=$mid
}

measure "start to exit, --headless --frames 1" --headless --frames 1 --seed 1
measure "600 s autoplay, --headless --autoplay --seconds 600" --headless --autoplay --seconds 600 --seed 1
awk -v ms="$LAST_MEDIAN" 'BEGIN {printf "autoplay speed: %.0fx real time\n", 600000 / ms}'

#!/usr/bin/env bash
# Fuzzes the loaders: builds the libFuzzer programs into build-fuzz/ (clang,
# ASan + UBSan, the loaders instrumented for coverage) and runs them.
#   tests/fuzz/fuzz.sh [SECONDS] [TARGET...]    default: 300 s, every target
#   FUZZ_JOBS=N                                 programs at once (default 2)
#   FUZZ_DIR=DIR                                build folder (default build-fuzz)
# Each program starts from tests/fuzz/corpus/<target>/ and keeps what it finds
# in build-fuzz/corpus/<target>/; crashing inputs land in
# build-fuzz/crashes/<target>/ and the log in build-fuzz/logs/<target>.log.
# A crash does not stop a run: it goes on until the time is up. At the end the
# crashing inputs are grouped by what they set off, one example of each.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup.sh

seconds=${1:-300}
shift || true
out=${FUZZ_DIR:-build-fuzz}
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEEPVEIN_SANITIZE=ON -DDEEPVEIN_FUZZ=ON \
  -DDEEPVEIN_BENCH=OFF -DDEEPVEIN_SDL=OFF -DDEEPVEIN_NET=OFF >/dev/null
cmake --build "$out" -j "${FUZZ_JOBS:-2}" --target fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
mkdir -p "$out/logs"
run_one() {
  local t=$1 dict=()
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  [ "$t" != wav ] && dict=(-dict=tests/fuzz/json.dict)
  "$out/tests/fuzz/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_funcs=0 -artifact_prefix="$out/crashes/$t/" "${dict[@]}" \
    "$out/corpus/$t" "tests/fuzz/corpus/$t" >"$out/logs/$t.log" 2>&1 || true
  echo "$t: $(grep -Eo 'exec/s: [0-9]+|#[0-9]+' "$out/logs/$t.log" | tail -1)," \
       "$(find "$out/crashes/$t" -type f | wc -l) crash inputs"
}
export -f run_one
export out seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-2}" -I{} bash -c 'run_one {}'

# One line per distinct finding: how many inputs, an example, what it did.
for t in "${targets[@]}"; do
  for f in "$out/crashes/$t"/*; do
    [ -f "$f" ] || continue
    one=$(mktemp -d); cp "$f" "$one/"
    why=$("$out/tests/fuzz/fuzz_replay" "$t" "$one" 2>&1 >/dev/null |
          grep -m1 -E "uncaught|SUMMARY|ERROR" | sed "s|^$one/[^:]*: ||; s/==[0-9]*==//; s/'[^']*'/'...'/g")
    rm -rf "$one"
    echo "$t|${why:-no finding on replay}|$f"
  done
done | sort -t'|' -k1,2 | awk -F'|' '{k=$1"|"$2; n[k]++; if(!(k in ex)) ex[k]=$3}
  END {for (k in n) {split(k, p, "|"); printf "%s: %d x %s\n    e.g. %s\n", p[1], n[k], p[2], ex[k]}}'

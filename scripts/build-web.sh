#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html, deepvein.js,
# deepvein.wasm and deepvein.data (the data assets and the font). Serve it with
# scripts/serve-web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup-web.sh

# emscripten's optimiser runs on node and needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
out=build-web
# Batched compiling (DEEPVEIN_UNITY) takes under a third of the CPU.
emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DDEEPVEIN_UNITY=ON >/dev/null
cmake --build "$out/cmake" -j "$jobs" --target deepvein
for f in deepvein.js deepvein.wasm deepvein.data; do
  cp "$out/cmake/app/$f" "$out/$f"
done
cp app/web/index.html "$out/index.html"
echo "build-web: $(du -ch "$out"/index.html "$out"/deepvein.* | tail -1 | cut -f1) in $out/"

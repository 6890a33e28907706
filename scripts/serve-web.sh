#!/usr/bin/env bash
# Serves build-web/ on this machine only: open http://127.0.0.1:PORT/ (default
# 8080), or add a query such as ?scene=ZubkitGallery, ?param=1, ?seed=7, ?autoplay=1.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
[ -f build-web/index.html ] || bash scripts/build-web.sh
echo "serve-web: http://127.0.0.1:$port/"
exec node scripts/serve-web.mjs build-web "$port"

#!/usr/bin/env bash
# Builds the browser version and runs its test in headless Chromium (node's
# test runner; no npm package, the browser is driven over its debugging pipe).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
node --test tests/web/browser.test.mjs

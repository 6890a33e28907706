#!/usr/bin/env bash
# End to end: the collector on a free port, one headless run of the game sent
# to the background at 1 s and back at 1.5 s. One login and two connects must
# arrive, and the key must show up in neither the collector's file nor the
# game's output.
#   pause_run_check.sh COLLECTOR DEEPVEIN
set -euo pipefail
collector=$1
deepvein=$2
work=$(mktemp -d)
key=local-check-key-5d1f
out="$work/requests.jsonl"

coproc COLLECTOR { exec "$collector" --port 0 --out "$out"; }
trap 'kill "$COLLECTOR_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 20 line <&"${COLLECTOR[0]}"
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\),.*/\1/p' <<<"$line")
[ -n "$port" ] || { echo "collector did not start: $line"; exit 1; }

XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  DEEPVEIN_ANALYTICS_URL="http://127.0.0.1:$port" \
  DEEPVEIN_ATTRIBUTION_URL="http://127.0.0.1:$port" \
  DEEPVEIN_ATTRIBUTION_KEY="$key" DEEPVEIN_LOG=debug \
  "$deepvein" --headless --seed 1 --seconds 3 --pause-at 1 --resume-at 1.5 >"$work/game.log" 2>&1

logins=$(grep -c '"kind":"event".*"name":"login"' "$out" || true)
connects=$(grep -c '"kind":"connect"' "$out" || true)
echo "collector got: $logins login, $connects connects"
cat "$out"
status=0
[ "$logins" = 1 ] || { echo "want 1 login"; status=1; }
[ "$connects" = 2 ] || { echo "want 2 connects"; status=1; }
if grep -q "$key" "$out" "$work/game.log"; then echo "the key leaked"; status=1; fi
exit $status

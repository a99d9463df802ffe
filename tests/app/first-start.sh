#!/bin/sh
# A player's first start over a fresh data folder, without the tutorial bunker
# passed over: the bunker opens and its script walks out to the home, whose
# hatch shuts behind the player; the next start over the same folder opens
# the home. Fails on an exit code other than 0, an error or exception line,
# or a missing line.
#   first-start.sh <game> <first script> <next script> <data folder>
set -eu
game="$1" first="$2" next="$3" data="$4"
rm -rf "$data" "$data.log"
mkdir -p "$data/data"
. "$(dirname "$0")/play-check.sh"
run() {
  status=0
  "$game" --headless --start-time 2026-03-01T12:00:00Z --play "$1" --log-level log --data-dir "$data/data" \
    >"$data.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -v '^Log: ' "$data.log" || true
    echo "The game exited with $status playing '$1'"
    exit 1
  fi
}
run "$first"
check_play_log "$data.log" "The first start" "The first start went through the tutorial bunker" \
  "bunker tutorial open: bunker_tutorial" "[Tutorial] Home from the tutorial bunker: the hatch shuts"
if grep -q -F "The tutorial bunker was passed over" "$data.log"; then
  echo "A player's first start passed the tutorial bunker over"
  exit 1
fi
run "$next"
check_play_log "$data.log" "The next start" "The next start opened the home" "bunker tutorial done: HomeLocation"
if grep -q -F "Home from the tutorial bunker" "$data.log"; then
  echo "The home's hatch shut again on the next start"
  exit 1
fi

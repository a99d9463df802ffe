#!/bin/sh
# Plays two input scripts on one scene, the second after a restart over the
# first one's data folder (with the developer canvas), and fails on an exit
# code other than 0, on an error or exception line, or when a line the two
# runs must log is missing.
#   play-restart.sh <game> <scene> <first script> <second script> <data folder> <fixed text>...
set -eu
game="$1" scene="$2" first="$3" second="$4" data="$5"
shift 5
rm -rf "$data" "$data.log"
mkdir -p "$data/data"
for script in "$first" "$second"; do
  status=0
  "$game" --headless --developer --pass-tutorial --start-time 2026-03-01T12:00:00Z --scene "$scene" --play "$script" --log-level log \
    --data-dir "$data/data" >>"$data.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -v '^Log: ' "$data.log" || true
    echo "The game exited with $status playing '$script'"
    exit 1
  fi
done
. "$(dirname "$0")/play-check.sh"
status=0
check_play_log "$data.log" "The two runs" "both runs logged every line asked for" "$@" || status=$?
exit "$status"

#!/bin/sh
# Plays an input script on one scene over a fresh data folder and fails on an
# exit code other than 0, on an error or exception line, or when a line the
# run must log is missing. The clock starts at a fixed date, so that the dated
# draws (story sites, daily rewards) are the same on every day the test runs.
# The first-game tutorial bunker is passed over, so the scene plays as in a
# returning player's game.
#   play-log.sh <game> <scene> <script> <data folder> <fixed text>...
set -eu
game="$1" scene="$2" script="$3" data="$4"
shift 4
rm -rf "$data" "$data.log"
# The saves go one folder down, so that whatever the run leaves beside its
# data folder is this run's own and not another play's.
mkdir -p "$data/data"
status=0
"$game" --headless --pass-tutorial --start-time 2026-03-01T12:00:00Z --scene "$scene" --play "$script" --log-level log --data-dir "$data/data" >"$data.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  grep -v '^Log: ' "$data.log" || true
  echo "The game exited with $status playing '$script'"
  exit 1
fi
. "$(dirname "$0")/play-check.sh"
status=0
check_play_log "$data.log" "Playing '$script'" "'$script' logged every line asked for" "$@" || status=$?
exit "$status"

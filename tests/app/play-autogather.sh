#!/bin/sh
# Gathering a map site from afar over five runs of the game on one data
# folder, each a save point for the next: a developer run levels the player
# up to 3; a run on the map gathers at the old mill, unticks an item and quits
# with the result waiting (its last frame, the result panel, is written as a
# PNG where the game draws); a third run finds the result on the old mill's
# popup again and collects it into the mail; a developer run at home then
# levels the player up to 7, and a last run starting at home goes out to the
# map, where the rate popup opens by itself and is given four stars (the
# developer panel would cover the map button). Fails on an exit code other
# than 0, on an error or exception line, on a missing screenshot, or when a
# line the runs must log is missing. A screenshot of "-" takes none.
#   play-autogather.sh <game> <level-up script> <script folder> <data folder> <screenshot> <fixed text>...
set -eu
game="$1" levelUp="$2" scripts="$3" data="$4" shot="$5"
shift 5
rm -rf "$data" "$data.log"
mkdir -p "$data/data"
. "$(dirname "$0")/play-check.sh"
run() { play_on_saved_folder "$@"; }
run "$levelUp" --developer
if [ "$shot" != "-" ]; then
  rm -f "$shot"
  run "$scripts/GatherAndQuit.play" --scene Locations --screenshot "$shot"
  if [ ! -s "$shot" ]; then
    echo "No screenshot at '$shot'"
    exit 1
  fi
else
  run "$scripts/GatherAndQuit.play" --scene Locations
fi
run "$scripts/ShowAgainAndCollect.play" --scene Locations
run "$scripts/LevelUpToSeven.play" --developer
run "$scripts/RateAfterHome.play"
status=0
check_play_log "$data.log" "The five runs" "the five runs logged every line asked for" "$@" || status=$?
exit "$status"

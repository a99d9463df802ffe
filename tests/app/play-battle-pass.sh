#!/bin/sh
# A battle pass level collected over four runs of the game on one data folder,
# each a save point for the next: a developer run levels the player up to 3,
# a player's run walks into the timber yard (the season starts), a developer
# run adds a battle pass level, and a player's run opens the battle pass
# window at home and collects it, ending on a screenshot of the window. Fails
# on an exit code other than 0, on an error or exception line, on a missing
# screenshot, or when a line the runs must log is missing.
# A screenshot of "-" takes none (a build that draws nothing).
#   play-battle-pass.sh <game> <script folder> <data folder> <screenshot> <fixed text>...
set -eu
game="$1" scripts="$2" data="$3" shot="$4"
shift 4
rm -rf "$data" "$data.log"
shotArgs=""
if [ "$shot" != "-" ]; then
  rm -f "$shot"
  # Only frame 300 is drawn (drawing each frame costs seconds): the collect
  # is over by frame 120 and the script's last wait runs past 300, so it
  # shows the window open on the collected level. A run still short of the
  # collect there misses its log line and fails.
  shotArgs="--screenshot $shot --screenshot-frame 300 --frames 300"
fi
mkdir -p "$data/data"
. "$(dirname "$0")/play-check.sh"
run() {
  script="$scripts/$1"
  shift
  play_on_saved_folder "$script" "$@"
}
run LevelUp.play --developer
run EnterForest.play
run AddLevel.play --developer
# shellcheck disable=SC2086 # the screenshot's words, or none
run CollectAll.play $shotArgs
if [ "$shot" != "-" ] && [ ! -s "$shot" ]; then
  echo "No screenshot at '$shot'"
  exit 1
fi
status=0
check_play_log "$data.log" "The four runs" "the four runs logged every line asked for" "$@" || status=$?
exit "$status"

#!/bin/sh
# Starts the game on a fresh data folder for 120 frames, on one scene or (with
# "-") on the start scene's own choice, and fails on an exit code other than 0
# or on any warning, error or exception line the list of first-start lines does
# not explain. A named scene starts with the tutorial bunker passed over, as a
# returning player's game; "-" is a player's true first start, in the bunker.
#   boot-clean.sh <game> <scene|-> <data folder> <first-start lines>
set -eu
game="$1" scene="$2" data="$3" allowed="$4"
rm -rf "$data" "$data.log" "$data.patterns"
mkdir -p "$data"
set -- --headless --frames 120 --data-dir "$data"
[ "$scene" = "-" ] || set -- "$@" --pass-tutorial --scene "$scene"
status=0
"$game" "$@" >"$data.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$data.log"
  echo "The game exited with $status starting '$scene'"
  exit 1
fi
# The list: one fixed text per line, then " # " and why a first start logs it;
# a line that starts with "@<scene> " holds for that scene alone.
sed -e '/^#/d' -e '/^[[:space:]]*$/d' -e 's/[[:space:]]\{1,\}# .*$//' "$allowed" |
  sed -n -e "s/^@$scene //p" -e '/^@/d' -e p >"$data.patterns"
unexpected=$(grep -E '^(Warning|Error|Exception): ' "$data.log" | grep -v -F -f "$data.patterns" || true)
if [ -n "$unexpected" ]; then
  echo "Starting '$scene' on a fresh data folder logged:"
  echo "$unexpected"
  exit 1
fi
echo "'$scene' started clean"

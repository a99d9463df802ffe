# Shared by the play scripts: fails on an error or exception line in the log,
# or when a line the run must log is missing, naming what did it.
#   check_play_log <log> <who> <done message> <fixed text>...
check_play_log() {
  log="$1" who="$2" done="$3"
  shift 3
  failed=0
  if grep -E '^(Error|Exception): ' "$log"; then
    echo "$who logged the errors above"
    failed=1
  fi
  for line in "$@"; do
    if ! grep -q -F -- "$line" "$log"; then
      echo "$who did not log: $line"
      failed=1
    fi
  done
  [ "$failed" -eq 0 ] && echo "$done"
  return "$failed"
}

# Plays one input script on the saved folder "$data/data" that earlier runs
# left, appending to "$data.log"; stops the caller on an exit code other than
# 0, showing the log without its info lines. Needs $game and $data.
#   play_on_saved_folder <script> <game options>...
play_on_saved_folder() {
  script="$1"
  shift
  status=0
  "$game" --headless --pass-tutorial --start-time 2026-03-01T12:00:00Z --play "$script" --log-level log \
    --data-dir "$data/data" "$@" >>"$data.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -v '^Log: ' "$data.log" || true
    echo "The game exited with $status playing '$script'"
    exit 1
  fi
}

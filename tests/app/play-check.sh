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

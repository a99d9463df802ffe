#!/bin/sh
# Writes the dynamic list of a program that opens the game's modules:
#   module-exports.sh <nm> <list> <module or archive>...
# Every symbol a module defines or uses (so that it binds to the program's copy,
# as the inline functions and template statics it shares must), and every
# global symbol of the archives the program links in (the C++ runtime, zlib...),
# so that the libraries a module brings bind to the program's copy as well.
# The program exports those of them it defines, and nothing else.
set -e
nm=$1
list=$2
shift 2
for file in "$@"; do
  case "$file" in
    *.a) "$nm" --format=posix --defined-only "$file" 2>/dev/null ;;
    *) "$nm" --format=posix --dynamic "$file" ;;
  esac
done | awk '$2 !~ /^[tdbrn]$/ && $1 !~ /:$/ { sub(/@.*/, "", $1); print $1 }' | sort -u |
  awk 'BEGIN { print "{"; print "  \"main\";" } { print "  \"" $0 "\";" } END { print "};" }' > "$list.tmp"
mv "$list.tmp" "$list"

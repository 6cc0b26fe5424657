#!/bin/sh
# Runs the player twice in an empty folder: each run leaves a fresh report
# that begins with the version line.  Arguments after the player's path are
# passed to it.
set -eu
player="$1"
shift
. "$(dirname "$0")/lib.sh"
scratch
cd "$work"
for run in 1 2; do
  "$player" "$@"
  head -c 15 Report_Game.txt | od -c | head -2
  printf 'App : ver 809\r\n' | cmp -n 15 - Report_Game.txt
  grep -q '^HD Free : ' Report_Game.txt
  test "$(grep -c '^App : ver 809' Report_Game.txt)" = 1
done

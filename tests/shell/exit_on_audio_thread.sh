#!/bin/sh
# A library that ends the process from the audio thread (one that runs out
# of memory there) ends the player at once, with the status it gave and one
# line on standard error and in the run report: nothing the main thread
# still draws with is freed under it, so the player never crashes.  A few
# runs, for the exit meets the main thread anywhere in its frame.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
line="Exit : called on a thread other than the main one; the player ends at once"
for run in 1 2 3 4 5; do
  rm -f "$work/demo/Report_Game.txt"
  set +e
  PLAYER_EXIT_ON_AUDIO_THREAD=1 timeout -k 1 60 "$player" --project "$work/demo" \
    >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = 1 ] || { echo "run $run: exit $got, not 1"; cat "$work/err"; exit 1; }
  [ "$(grep -cxF "$line" "$work/err")" = 1 ] ||
    { echo "run $run: not said once on stderr"; cat "$work/err"; exit 1; }
  [ "$(tr -d '\r' <"$work/demo/Report_Game.txt" | grep -cxF "$line")" = 1 ] ||
    { echo "run $run: not said once in the report"; exit 1; }
done
echo "an exit on the audio thread ends the player as expected"

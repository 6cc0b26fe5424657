#!/bin/sh
# Two headless runs of the demo print the same frame hashes and trace lines,
# and a run into a pipe prints each frame's lines with the frame.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
for run in 1 2; do
  "$player" --headless --frames 300 --frame-hash --trace --project "$work/demo" >"$work/run$run"
done
cmp "$work/run1" "$work/run2"
test "$(grep -c '^frame [0-9]* hash [0-9a-f]\{16\}$' "$work/run1")" = 300

# Into a pipe, each frame's lines come out with the frame, not in lumps:
# a run at the real rate (not headless) is marked in the same pipe once it
# has saved its second frame; the lines of its first frames come before
# the mark.
mkfifo "$work/pipe"
cat "$work/pipe" >"$work/piped" &
reader=$!
exec 3>"$work/pipe"
(cd "$work/demo" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1 \
  "$player" --frames 100000 --frame-hash --trace --dump-frame 2 "$work/2.bmp") >&3 2>"$work/err" &
running=$!
at_exit "kill $running $reader 2>/dev/null || :"
waited=0
until [ -e "$work/2.bmp" ]; do
  waited=$((waited + 1))
  [ $waited -le 600 ] || { echo "frame 2 was not saved in a minute"; cat "$work/err"; exit 1; }
  sleep 0.1
done
echo mark >&3
kill $running
wait $running || { echo "the piped run ended with status $?"; cat "$work/err"; exit 1; }
exec 3>&-
wait $reader
mark=$(grep -nx mark "$work/piped" | cut -d: -f1)
for line in 'frame 1 hash ' 'frame=1 ' 'frame 2 hash '; do
  at=$(grep -n "^$line" "$work/piped" | head -n 1 | cut -d: -f1)
  [ -n "$at" ] && [ "$at" -lt "$mark" ] ||
    { echo "\"$line\" came only after frame 2 was saved"; head -n 20 "$work/piped"; exit 1; }
done
echo "the same $(wc -l <"$work/run1") lines twice, and each frame's lines with the frame"

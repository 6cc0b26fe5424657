#!/bin/sh
# The demo stage can be played from the start to the star: the keys of
# demo_playthrough.keys defeat both walkers they meet (a score of at least
# 900 with the gem), cross both pits and reach the result; two runs print
# the same trace.  A player that does not play stages yet skips the test
# (77).
set -eu
. "$(dirname "$0")/../shell/lib.sh"
make_demo=$1
player=$(absolute "$2")
keys=$(cd "$(dirname "$0")" && pwd)/demo_playthrough.keys
scratch

"$make_demo" "$work/demo" >/dev/null
run() {
  (cd "$work/demo" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$player" --project "$work/demo" --headless --frames 1190 --trace --input "$keys" \
    data/stg4/demo-1.stg4 >"$1" 2>/dev/null)
}
run "$work/a.txt"
# Skipped while the trace has no stage lines or the hero (c0) never moves:
# the play step is not there yet.
if ! grep -q "score=" "$work/a.txt" ||
  [ "$(grep -o '| c0 [0-9a-f]*' "$work/a.txt" | sort -u | wc -l)" -lt 2 ]; then
  echo "the player does not play stages yet"
  exit 77
fi
run "$work/b.txt"
cmp "$work/a.txt" "$work/b.txt"

# The first frame of the result step, and the best score before it.
result=$(first_frame "$work/a.txt" 4 4)
if [ -z "$result" ]; then
  echo "the result step never came"
  exit 1
fi
score=$(head -n "$result" "$work/a.txt" | grep -o "score=[0-9]*" | cut -d= -f2 | sort -n | tail -n 1)
if [ "${score:-0}" -lt 900 ]; then
  echo "score ${score:-none} before the result, not 900"
  exit 1
fi
echo "the demo stage was played to the star on frame $result with $score points"

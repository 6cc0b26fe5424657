#!/bin/sh
# The gallery stage plays headless: the conductor's tour runs to its end
# (its code line adds 1 to the score) without an error box, the hero takes
# the gift box under its feet, then walks onto the exit pad and the stage
# is cleared (the result step); two runs print the same trace.
set -eu
make_demo=$1
player=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
keys=$(cd "$(dirname "$0")" && pwd)/gallery_run.keys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$make_demo" "$work/demo" >/dev/null
run() {
  (cd "$work/demo" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1 \
    "$player" --project "$work/demo" --headless --frames 3300 --trace --input "$keys" \
    data/stg4/gallery.stg4 >"$1" 2>"$1.err")
}
run "$work/a.txt"
if [ -s "$work/a.txt.err" ]; then
  echo "the gallery wrote to stderr:"; cat "$work/a.txt.err"; exit 1
fi
run "$work/b.txt"
cmp "$work/a.txt" "$work/b.txt"

# The tour ended before the hero set off: the score of its code line.
tour=$(sed -n 2700p "$work/a.txt" | grep -o "score=[0-9]*" | cut -d= -f2)
if [ "${tour:-0}" != 1 ]; then echo "the tour did not reach its end (score ${tour:-none})"; exit 1; fi
# The gift box (an item on the hero's tile at the start) was taken.
if sed -n 200p "$work/a.txt" | grep -q "| i0 4078280000000000"; then
  echo "the gift box was not taken"; exit 1
fi
result=$(grep -n "kind=4 step=4" "$work/a.txt" | head -n 1 | cut -d: -f1)
if [ -z "$result" ]; then echo "the exit pad never cleared the stage"; exit 1; fi
grep -q "end=1" "$work/a.txt"
echo "the gallery's tour ran and the exit pad cleared the stage on frame $result"

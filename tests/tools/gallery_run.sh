#!/bin/sh
# The gallery stage plays headless: the conductor's tour runs to its end
# (its code line adds 1 to the score) without an error box, the hero takes
# the gift box under its feet, then walks onto the exit pad and the stage
# is cleared (the result step); two runs print the same trace.
set -eu
make_demo=$1
player=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../shell/lib.sh"
. "$here/../shell/demo_runs.sh"

gallery() { direct "$1" gallery.stg4 "$here/gallery_run.keys" 3300; }
twice gallery gallery
[ "$failed" = 0 ] || exit 1

# The tour ended before the hero set off: the score of its code line.
tour=$(sed -n 2700p "$work/gallery.out" | grep -o "score=[0-9]*" | cut -d= -f2)
if [ "${tour:-0}" != 1 ]; then echo "the tour did not reach its end (score ${tour:-none})"; exit 1; fi
# The gift box (an item on the hero's tile at the start) was taken.
if sed -n 200p "$work/gallery.out" | grep -q "| i0 4078280000000000"; then
  echo "the gift box was not taken"; exit 1
fi
result=$(first_frame "$work/gallery.out" 4 4)
if [ -z "$result" ]; then echo "the exit pad never cleared the stage"; exit 1; fi
grep -q "end=1" "$work/gallery.out"
echo "the gallery's tour ran and the exit pad cleared the stage on frame $result"

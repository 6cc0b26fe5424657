#!/bin/sh
# The demo stage's first walker carries the key: the key's icon blinks
# above it, shown in 33 of every 96 frames, and not at all while the key
# is hidden.  The player plays the stage twice from a direct start with no
# input (the walker stays on the screen, the hero where it stands): once
# from the plain demo, once from the demo whose carried items are hidden
# (make_demo --hide-carried).  Nothing else differs between the two, so
# the frames whose hashes differ are the frames that show the badge: they
# come in runs of 33 after 63 without, and every pixel that differs lies
# in the tile above the walker.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
check=$(absolute "$3")

frames=400
# A frame of the first run of badge frames, while the walker still stands
# on its tile (it starts walking with the play, at frame 90): the badge
# lies in the tile above it, column 14 and row 11 of the screen.
shown=80
above=448,352,32,32

"$make_demo" --hide-carried "$work/hidden" >/dev/null
for run in demo hidden; do
  play_in "$run" "$player" --headless --frames $frames --trace --frame-hash \
    --dump-frame $shown "$work/$run-$shown.bmp" data/stg4/demo-1.stg4
  [ ! -s "$work/$run.err" ] || fail "$run wrote to stderr: $(cat "$work/$run.err")"
done
[ "$failed" = 0 ] || exit 1

# The walker (character 4, after the hero, the shooter and the platform's
# two halves) is on the screen and alive in every frame of both runs.
for run in demo hidden; do
  n=$(grep -c '^frame=[0-9]* kind=4 .* | c4 [^|]* hp=2 sp=0 f=[01]*1 ' "$work/$run.out" || true)
  [ "$n" = $frames ] || fail "$run: the walker is on the screen in $n frames of $frames"
done

# The frames whose hashes differ, as runs "first-last".
hashes() { sed -n 's/^frame \([0-9]*\) hash \([0-9a-f]*\)$/\1 \2/p' "$work/$1.out"; }
hashes demo >"$work/demo.hashes"
hashes hidden >"$work/hidden.hashes"
[ "$(wc -l <"$work/demo.hashes")" = $frames ] || fail "the plain run presented $(wc -l <"$work/demo.hashes") frames"
runs=$(join "$work/demo.hashes" "$work/hidden.hashes" | awk '
  $2 != $3 { if (last != $1 - 1) { if (first) printf "%d-%d ", first, last; first = $1 } last = $1 }
  END { if (first) printf "%d-%d", first, last }')

# The badge counts from the stage's first drawn frame: frames 64 to 96 of
# every 96 show it.
expected="64-96 160-192 256-288 352-384"
[ "$runs" = "$expected" ] || fail "the badge shows in frames $runs, not $expected"

# In a frame that shows it, the badge is the only difference, and it lies
# above the walker.
set -- $(cd "$work" && "$check" diff "demo-$shown.bmp" "hidden-$shown.bmp" "$above")
[ "$1" = 0 ] || fail "frame $shown: $1 pixels differ outside the tile above the walker"
[ "$2" -ge 40 ] || fail "frame $shown: only $2 pixels of the badge above the walker"

exit $failed

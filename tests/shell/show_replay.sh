#!/bin/sh
# The demo's show stage (messages that wait for a key, a game wait, sparks
# where shots hit, screen effects, a colour tone, a sign, an effect that
# holds the game) played with scripted keys and saved as a replay, then
# that replay played with the same keys (the wait loops read the live
# keys, also in playback): the play frames print the same stage lines and
# every presented frame, the wait loops' included, the same picture.
set -eu
. "$(dirname "$0")/lib.sh"
player=$(absolute "$1")
make_demo=$(absolute "$2")
scratch
# Without the bottom caption, which a direct start shows and a replay not,
# and with the stage-number caption before the start caption: the direct
# start's ready step then lasts as long as the replay's (the replay
# caption, then the start caption), and the clouds, which scroll by
# themselves in every step, stand alike at the first play frame.
"$make_demo" --no-captions --number-captions "$work/demo" >/dev/null
cd "$work/demo"

# After the fade-in and the ready captions (the first argument: the frames
# before the first play frame, less one): walk to the guide, close its greeting,
# then walk right shooting, over the orb and the lens, and stop short of
# the star (the replay saved at the end is of the attempt then running).
keys() {
  cat <<KEYS
$(( $1 + 1 ))
39 right
30
6 z
40
60 right
4 right x
20 right
4 right x
20 right
4 right x
60 right
4 right x
20 right
4 right x
20 right
4 right x
82 right
90
KEYS
}

# Each play frame's stage line, after the frame hashes presented since
# the frame before it (the wait loops' frames come between play frames),
# until the stage starts again.
play_frames() {
  awk '
    /^frame [0-9]+ hash / { hashes = hashes " " $4; next }
    / step=2 / {
      sub(/^.* stage=/, "")
      if (index($0, "f=0/0 ") == 1 && ++starts == 2) exit
      if (starts) print "hashes" hashes; print
      hashes = ""; next
    }
    { hashes = "" }
  ' "$1"
}

# The frames before the first play frame.
lead_in() { grep '^frame=' "$1" | grep -n ' step=2 ' | head -n 1 | cut -d: -f1; }

keys 168 >"$work/keys"
"$player" --headless --seed 77 --frames 870 --trace --frame-hash --input "$work/keys" \
  --save-replay "$work/show.rpl4_809" --project . data/stg4/demo-2.stg4 >"$work/record"
play_frames "$work/record" >"$work/expected"
test "$(grep -c '^f=' "$work/expected")" -gt 300

# A replay may reach play after another number of frames than a direct
# start (not here: both ready steps show two captions): the keys are
# shifted by the difference, so that each key meets the same play frame
# or wait-loop frame as when it was recorded.
"$player" --headless --frames 300 --trace --replay "$work/show.rpl4_809" --project . \
  >"$work/probe"
shift=$(( $(lead_in "$work/probe") - $(lead_in "$work/record") ))
test "$shift" -ge 0
keys "$(( 168 + shift ))" >"$work/keys2"
"$player" --headless --frames 1450 --trace --frame-hash --input "$work/keys2" \
  --replay "$work/show.rpl4_809" --project . >"$work/replay"
play_frames "$work/replay" | head -n "$(wc -l <"$work/expected")" >"$work/played"
if ! cmp "$work/expected" "$work/played"; then
  diff "$work/expected" "$work/played" | head -n 6 | cut -c1-300
  exit 1
fi
echo "$(grep -c '^f=' "$work/expected") play frames recorded and played back alike, pictures included"

#!/bin/sh
# The demo's show stage played headless: the hero's shots carry a hit
# effect and the walkers a death effect.  On the frame a shot takes the
# first walker's HP from 2 to 1 a spark starts playing (the trace's effect
# count rises), and the walker that dies stays listed, dead, while its
# burst plays, instead of going at once.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/demo_work.sh"

# After the fade-in and the ready caption (90 frames), close the guide's
# greeting, then shoot at the walker coming closer.
cat >"$work/keys" <<'KEYS'
150
2 z
30
2 x
10
2 x
10
2 x
10
2 x
10
2 x
100
KEYS
"$player" --headless --frames 390 --trace --input "$work/keys" --project . \
  data/stg4/demo-2.stg4 >"$work/trace"

# Per play frame: the frame, the first walker's HP and dead flag (the
# second flag digit; "-" once it is gone) and the effects playing.
awk '
  / step=2 / {
    frame = $1; sub(/^frame=/, "", frame)
    hp = "-"; dead = "-"; fx = "-"
    n = split($0, part, / \| /)
    for (i = 1; i <= n; ++i) {
      if (part[i] ~ /^c2 /) {
        if (match(part[i], / hp=-?[0-9]+/)) hp = substr(part[i], RSTART + 4, RLENGTH - 4)
        if (match(part[i], / f=[0-9]+/)) dead = substr(part[i], RSTART + 4, 1)
      }
    }
    if (match($0, / effects=[0-9]+/)) fx = substr($0, RSTART + 9, RLENGTH - 9)
    print frame, hp, dead, fx
  }
' "$work/trace" >"$work/walker"

hit=$(awk 'prev == 2 && $2 == 1 { print NR; exit } { prev = $2 }' "$work/walker")
if [ -z "$hit" ]; then
  echo "no shot took the walker from 2 HP to 1"; exit 1
fi
before=$(sed -n "$((hit - 1))p" "$work/walker" | cut -d' ' -f4)
after=$(sed -n "${hit}p" "$work/walker" | cut -d' ' -f4)
if [ "$after" = - ] || [ "$before" = - ] || [ "$after" -le "$before" ]; then
  echo "no spark on the frame of the hit: effects $before, then $after"
  sed -n "$((hit - 1)),${hit}p" "$work/walker"
  exit 1
fi

dying=$(awk '$3 == 1' "$work/walker" | wc -l)
if [ "$dying" -lt 20 ]; then
  echo "the killed walker stayed $dying frames for its burst, not 20"
  grep -n ' 0 ' "$work/walker" | head -n 3
  exit 1
fi
echo "a spark on frame $(sed -n "${hit}p" "$work/walker" | cut -d' ' -f1), and a burst of $dying frames"

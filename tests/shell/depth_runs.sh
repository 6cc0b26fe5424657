#!/bin/sh
# The demo full screen in surface mode at 8 bits (Bpp=0: the palette mode
# the project's colour mode chooses) and at 16 bits: the title and the
# second stage (walked through, past the orb's colour tone) run headless
# to their last frame, at the depth asked for.
set -eu
. "$(dirname "$0")/demo_work.sh"
cat >"$work/keys" <<KEYS
91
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
KEYS
for depth in 0:8 16:16; do
  ask=${depth%%:*}
  bits=${depth#*:}
  folder="$work/bpp$bits"
  cp -r "$work/demo" "$folder"
  printf 'Direct3D=0\nWindowMode=0\nBpp=%s\nExit\n' "$ask" >"$folder/System.ini"
  cd "$folder"
  "$player" --headless --frames 60 --trace --frame-hash --project . >"$work/title-$bits"
  grep -q '^Bpp : '"$bits"'' Report_Game.txt || { echo "$bits bits: not drawn at $bits bits"; exit 1; }
  grep -q '^Mode : Fullscreen' Report_Game.txt || { echo "$bits bits: not full screen"; exit 1; }
  tail -n 1 "$work/title-$bits" | grep -q '^frame=60 kind=0 step=1 ' || {
    echo "$bits bits: not in the title's menu at frame 60"; tail -n 1 "$work/title-$bits"; exit 1
  }
  "$player" --headless --frames 360 --trace --frame-hash --input "$work/keys" --project . \
    data/stg4/demo-2.stg4 >"$work/stage-$bits"
  grep -q '^frame 360 hash ' "$work/stage-$bits" || { echo "$bits bits: the stage stopped early"; exit 1; }
  grep -q ' kind=4 step=2 ' "$work/stage-$bits" || { echo "$bits bits: the stage was not played"; exit 1; }
  cd "$work"
done
echo "the demo runs full screen at 8 and 16 bits"

#!/bin/sh
# The demo full screen in surface mode at 8 bits (Bpp=0: the palette mode
# the project's colour mode chooses) and at 16 bits, and in texture mode at
# 16 bits: the title and the second stage (walked through, past the orb's
# colour tone) run headless to their last frame, at the depth asked for.
# The title's fade-in (a palette fade at 8 bits), the stage under its
# colour tone, and the gallery's conductor drawn through a lens and
# blurred are compared with golden pictures per depth and mode
# (tests/shell/golden/depth_*; PLAYER_UPDATE_GOLDEN=1 writes them again).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
golden=$here/golden
picture_check=$(absolute "$3")
. "$(dirname "$0")/demo_work.sh"
cp "$here/demo2_walk.keys" "$work/keys"
for run in surface:0:0:8 surface:0:16:16 texture:1:16:16; do
  IFS=: read -r mode d3d ask bits <<RUN
$run
RUN
  name=${mode}$bits
  folder="$work/$name"
  cp -r "$work/demo" "$folder"
  printf 'Direct3D=%s\nWindowMode=0\nBpp=%s\nExit\n' "$d3d" "$ask" >"$folder/System.ini"
  cd "$folder"
  "$player" --headless --frames 60 --trace --frame-hash --project . \
    --dump-frame 4 "$work/fade.bmp" >"$work/title-$bits"
  grep -q '^Bpp : '"$bits"'' Report_Game.txt || { echo "$bits bits: not drawn at $bits bits"; exit 1; }
  grep -q '^Mode : Fullscreen' Report_Game.txt || { echo "$bits bits: not full screen"; exit 1; }
  tail -n 1 "$work/title-$bits" | grep -q '^frame=60 kind=0 step=1 ' || {
    echo "$bits bits: not in the title's menu at frame 60"; tail -n 1 "$work/title-$bits"; exit 1
  }
  "$player" --headless --frames 360 --trace --frame-hash --input "$work/keys" --project . \
    --dump-frame 350 "$work/tone.bmp" data/stg4/demo-2.stg4 >"$work/stage-$bits"
  grep -q '^frame 360 hash ' "$work/stage-$bits" || { echo "$bits bits: the stage stopped early"; exit 1; }
  grep -q ' kind=4 step=2 ' "$work/stage-$bits" || { echo "$bits bits: the stage was not played"; exit 1; }
  drawn=$(grep '^frame [0-9]* hash ' "$work/stage-$bits" | cut -d' ' -f4 | sort -u | wc -l)
  [ "$drawn" -gt 100 ] || { echo "$name: only $drawn different frames in the stage"; exit 1; }
  # The gallery's tour draws its conductor through a lens on frame 1280
  # and blurred on frame 1425.
  "$player" --headless --frames 1425 --project . --dump-frame 1280 "$work/lens.bmp" \
    --dump-frame 1425 "$work/blur.bmp" data/stg4/gallery.stg4 >/dev/null
  cd "$work"
  "$picture_check" golden lens.bmp "$golden" "depth_${name}_lens" 104,272,64,64
  "$picture_check" golden blur.bmp "$golden" "depth_${name}_blur" 104,272,64,64
  # The upper half shows the sky, the clouds and the message box.
  "$picture_check" golden fade.bmp "$golden" "depth_${name}_title_fade_in" 0,0,640,240
  "$picture_check" golden tone.bmp "$golden" "depth_${name}_colour_tone" 0,0,640,240
done
echo "the demo runs full screen at 8 and 16 bits as its golden pictures show"

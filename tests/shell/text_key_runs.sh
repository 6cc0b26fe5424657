#!/bin/sh
# Text on a game whose palette entry 0 is not its transparent colour: the
# demo's second stage walked through to the guide's message (the status
# numbers, the message in its box, the caption) is drawn frame for frame
# as the demo itself draws it, in texture mode and in surface mode at 32,
# 16 and 8 bits, with the glyph sheets and without them; and so are the
# first frames of the title with its picture menu.  A font that cleared the
# place of its text to palette colour 0 would leave a box of that colour
# behind every text, a menu cleared so would stand on a band of it left of
# its rows, and those frames would differ.
# - 32 and 16 bits: entry 0 of the palette picture's colour rows is
#   another colour (entry 11's); the transparent colour, the picture's
#   first pixel, stays black, so every picture is keyed as in the demo.
# - 8 bits (surface mode's palette screen): the pictures key by index;
#   indices 0 and 17 are swapped in the pixels of every picture (17 is
#   used by none), so that the pictures are keyed by index 17, the palette
#   picture's first pixel, and entry 0 is no longer the transparent index.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_work.sh"
cp "$here/demo2_walk.keys" "$work/keys"
cd "$work"

# One byte into a file at an offset.
put_byte() {
  printf "\\$(printf %o "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}
# Where a bitmap's pixels start.
pixels_at() { od -An -tu4 -j10 -N4 "$1" | tr -d ' '; }

cp -r demo moved
palette=moved/bmp/plt/Palette.bmp
# Pixel (0, 8) of the 16 x 24 bottom-up picture: row 15 of the file.
put_byte "$palette" $(($(pixels_at "$palette") + 15 * 16)) 11

cp -r demo swapped
for picture in $(find swapped -name '*.bmp'); do
  at=$(pixels_at "$picture")
  if [ "${picture##*/}" != Palette.bmp ] &&
    tail -c +$((at + 1)) "$picture" | od -An -tu1 -v | tr -s ' ' '\n' | grep -qx 17; then
    echo "$picture uses index 17: choose another index to swap with 0"
    exit 1
  fi
  { head -c "$at" "$picture"; tail -c +$((at + 1)) "$picture" | tr '\000\021' '\021\000'; } \
    >"$picture.new"
  mv "$picture.new" "$picture"
done

failed=0
# name, folder, Direct3D, Bpp asked, bits drawn, window mode, glyph sheets
for run in texture32:moved:1:0:32:1:1 surface32:moved:0:0:32:1:1 surface32-nosheets:moved:0:0:32:1:0 \
  surface16:moved:0:16:16:0:1 surface8:swapped:0:0:8:0:1; do
  IFS=: read -r name folder d3d ask bits window sheets <<RUN
$run
RUN
  for game in demo "$folder"; do
    printf 'Direct3D=%s\nWindowMode=%s\nBpp=%s\nD3D_FontCache=%s\nDD_FontCache=%s\nExit\n' \
      "$d3d" "$window" "$ask" "$sheets" "$sheets" >"$game/System.ini"
    (cd "$game" &&
      "$player" --headless --frames 150 --frame-hash --input "$work/keys" --project . \
        data/stg4/demo-2.stg4 | grep '^frame [0-9]* hash ' >"$work/$name-$game.hash")
    (cd "$game" && "$player" --headless --frames 40 --frame-hash --project . |
      grep '^frame [0-9]* hash ' >"$work/$name-$game.title")
    grep -q "^Bpp : $bits" "$game/Report_Game.txt" || {
      echo "$name: not drawn at $bits bits"
      exit 1
    }
  done
  grep -q '^frame 150 hash ' "$work/$name-demo.hash" || {
    echo "$name: the stage stopped early"
    exit 1
  }
  differ=$(diff "$name-demo.hash" "$name-$folder.hash" | grep -c '^>' || true)
  [ "$differ" = 0 ] || {
    echo "$name: $differ frames differ from the demo's"
    failed=1
  }
  grep -q '^frame 40 hash ' "$work/$name-demo.title" || {
    echo "$name: the title stopped early"
    exit 1
  }
  differ=$(diff "$name-demo.title" "$name-$folder.title" | grep -c '^>' || true)
  [ "$differ" = 0 ] || {
    echo "$name: $differ frames of the title differ from the demo's"
    failed=1
  }
done
exit $failed

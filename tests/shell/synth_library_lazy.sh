#!/bin/sh
# The synthesizer's library is not linked: the title starts without it, and
# a stage with MIDI music opens it (the report names the soundfont).
# Arguments: the player, make_demo.
set -eu
player=$1
make_demo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_demo" "$work/demo" >/dev/null
if readelf -d "$player" | grep -q 'NEEDED.*fluidsynth'; then
  echo "the player is linked with the synthesizer's library" >&2
  exit 1
fi
LD_DEBUG=files "$player" --headless --frames 1 --project "$work/demo" >/dev/null 2>"$work/title"
if grep -q 'file=libfluidsynth' "$work/title"; then
  echo "the title opened the synthesizer's library" >&2
  exit 1
fi
LD_DEBUG=files "$player" --headless --frames 30 --project "$work/demo" \
  "$work/demo/data/stg4/gallery.stg4_809" >/dev/null 2>"$work/stage"
grep -q 'file=libfluidsynth.so.3 .*dynamically loaded' "$work/stage"
# The synthesizer is made (or, on a machine without a soundfont, only that
# is missing).
grep '^MIDI : ' "$work/demo/Report_Game.txt"
if grep -q '^MIDI : no synthesizer (cannot open' "$work/demo/Report_Game.txt"; then exit 1; fi
echo "the library opens with the first piece"

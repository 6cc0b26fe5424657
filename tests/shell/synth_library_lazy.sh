#!/bin/sh
# The synthesizer's library is not linked: a run opens it only when it
# plays a MIDI piece (the report then names the soundfont).  Nor is the Ogg
# Vorbis encoder, which only the tools use.
# Arguments: the player, make_demo.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
for lib in fluidsynth vorbisenc; do
  if readelf -d "$player" | grep -q "NEEDED.*$lib"; then
    echo "the player is linked with $lib" >&2
    exit 1
  fi
done
# The title (one frame), then the gallery stage, whose music is MIDI.
run() {
  LD_DEBUG=files "$player" --headless --project "$work/demo" "$@" >/dev/null 2>"$work/log"
  loaded=$(grep -c 'file=libfluidsynth' "$work/log" || true)
  midi=$(grep -c '^MIDI : ' "$work/demo/Report_Game.txt" || true)
  if [ "$loaded" -gt 0 ] && [ "$midi" -eq 0 ]; then
    echo "the synthesizer's library was opened without a MIDI piece: $*" >&2
    exit 1
  fi
}
run --frames 1
run --frames 30 "$work/demo/data/stg4/gallery.stg4_809"
grep -q 'file=libfluidsynth.so.3 .*dynamically loaded' "$work/log"
# The synthesizer is made (or, on a machine without a soundfont, only that
# is missing).
grep '^MIDI : ' "$work/demo/Report_Game.txt"
if grep -q '^MIDI : no synthesizer (cannot open' "$work/demo/Report_Game.txt"; then exit 1; fi
echo "the library opens with the first piece"

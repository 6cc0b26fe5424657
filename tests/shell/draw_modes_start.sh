#!/bin/sh
# The demo's two stages started by the player itself in texture mode
# (Direct3D=1) and in surface mode (Direct3D=0), the frame rate shown, with
# chosen frames dumped: in both modes every text (the status numbers, the
# guide's message, a note, the caption, the frame rate) and the sky behind
# the hills are drawn, and the two modes' pictures differ only where the
# modes are meant to differ:
# - the frame rate's digits: the rate is measured, not played;
# - the texts: surface mode draws the system fonts from glyph sheets by
#   default (DD_FontCache=1, D3D_FontCache=0), whose cells hold a
#   character's ink only within its cell, so a pixel row of a few
#   characters that reach past it may be missing there;
# - the orb's colour tone: surface mode at 32 bits ends it at once, texture
#   mode tints the whole screen while it lasts.
# Then the mode, the window and vertical sync given on the command line,
# over System.ini's: nothing asked, nothing kept.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
player=$(absolute "$1")
make_demo=$2
check=$(absolute "$3")
scratch
"$make_demo" "$work/texture" >/dev/null
sed -i -e 's/^Direct3D=.*/Direct3D=1/' -e 's/^Exit/ShowFps=1\nExit/' "$work/texture/System.ini"
cp -r "$work/texture" "$work/surface"
sed -i 's/^Direct3D=.*/Direct3D=0/' "$work/surface/System.ini"

# The second stage walked through (demo2_walk.keys).
cp "$here/demo2_walk.keys" "$work/keys"
for mode in texture surface; do
  (cd "$work/$mode" &&
    "$player" --headless --frames 190 --dump-frame 190 "$work/$mode-1-100.bmp" \
      data/stg4/demo-1.stg4 >/dev/null &&
    "$player" --headless --frames 360 --input "$work/keys" \
      --dump-frame 140 "$work/$mode-2-50.bmp" --dump-frame 290 "$work/$mode-2-200.bmp" \
      --dump-frame 360 "$work/$mode-2-270.bmp" \
      data/stg4/demo-2.stg4 >/dev/null)
done

# The pictures are read from inside the work folder (the file service
# reads only below the folder it starts in).
cd "$work"
failed=0
fail() {
  echo "$1"
  failed=1
}

# Where the texts are, in white.
status=60,0,520,18          # the coins' and the gems' counts, the lives
message=160,224,320,40      # the guide's greeting in its box
note=0,364,280,22           # a note in its box
caption=240,454,160,20      # the caption under a directly started stage
fps=488,456,152,24          # the frame rate in its box
sky=0,120,640,60            # sky only, above the hills

# Each frame: the texts it shows, as "rectangle:least white pixels" (none
# in texture mode at the tone's frame, which tints them).
texts_of() {
  case $2-$1 in
    texture-2-270) ;;
    *-1-100) echo "$status:20 $caption:200 $fps:100" ;;
    *-2-50) echo "$status:20 $message:400 $caption:200" ;;
    *-2-200) echo "$status:20 $note:200 $caption:200 $fps:100" ;;
    *-2-270) echo "$note:200 $caption:200 $fps:100" ;;
  esac
}

for frame in 1-100 2-50 2-200 2-270; do
  for mode in texture surface; do
    picture=$mode-$frame.bmp
    rules=$(texts_of "$frame" "$mode")
    if [ -n "$rules" ]; then
      set -- $("$check" count "$picture" ffffff $(for rule in $rules; do echo "${rule%:*}"; done))
      for rule in $rules; do
        [ "$1" -ge "${rule#*:}" ] || fail "$mode, frame $frame: $1 white pixels at ${rule%:*}"
        shift
      done
    fi
    # The sky, not the black of an empty backdrop.
    lit=$("$check" other "$picture" 000000 "$sky")
    [ "$lit" -ge 34560 ] || fail "$mode, frame $frame: the sky has $lit lit pixels of 38400"
  done
done

# The pictures of the two modes, outside the colour tone's frame: the
# frame rate may differ in full, each text by a few pixels, nothing else.
for frame in 1-100 2-50 2-200; do
  set -- $("$check" diff "texture-$frame.bmp" "surface-$frame.bmp" \
    "$fps" "$status" "$message" "$note" "$caption")
  [ "$1" = 0 ] || fail "frame $frame: $1 pixels differ outside the texts"
  shift 2
  for n in "$@"; do
    [ "$n" -le 10 ] || fail "frame $frame: $n pixels of a text differ ($*)"
  done
done

# The orb's tone: texture mode tints the sky, surface mode leaves it as it
# is in a frame without the tone.
plain=$("$check" pixel texture-2-200.bmp 320,150)
toned=$("$check" pixel texture-2-270.bmp 320,150)
kept=$("$check" pixel surface-2-270.bmp 320,150)
[ "$toned" != "$plain" ] || fail "texture mode: no colour tone at frame 270 ($toned)"
[ "$kept" = "$plain" ] || fail "surface mode: the sky is $kept at frame 270, not $plain"

# The command line's mode, window and vertical sync over System.ini's, for
# that run only: no start-up dialog even where Direct3D=2 would ask, and
# System.ini and Boot.dat untouched.
# Direct3D | options | the report's Mode | drawing | VSync
cp -r "$work/texture" "$work/cli"
cd "$work/cli"
while IFS='|' read -r direct3D options window drawing vsync; do
  run="$options over Direct3D=$direct3D"
  printf 'Direct3D=%s\r\nWindowMode=1\r\nVSync=0\r\nExit\r\n' "$direct3D" >System.ini
  cp System.ini "$work/System.ini"
  rm -f Report_Game.txt
  # shellcheck disable=SC2086 # the options are words
  PLAYER_BOX_ANSWERS=cancel "$player" --headless --frames 2 $options >/dev/null 2>"$work/err" ||
    fail "$run: exit $?"
  grep -q "^Mode : $window" Report_Game.txt || fail "$run: not Mode : $window"
  grep -q "^VSync : $vsync" Report_Game.txt || fail "$run: not VSync : $vsync"
  if grep -q '^Device ' Report_Game.txt; then got=texture; else got=surface; fi
  [ "$got" = "$drawing" ] || fail "$run: $got mode"
  grep -q '^\[dialog\]' "$work/err" && fail "$run: the start-up dialog was shown"
  cmp -s System.ini "$work/System.ini" || fail "$run: System.ini was written"
  [ ! -e user_data/Boot.dat ] || fail "$run: Boot.dat was written"
done <<'TABLE'
1|--surface-mode|Window|surface|0
1|--full-screen|Fullscreen|texture|0
1|--vsync|Window|texture|1
2|--surface-mode --full-screen --vsync|Fullscreen|surface|1
TABLE
# Losing the display is the test screen's alone: a game refuses it.
"$player" --headless --frames 2 --frame-hash --lose-device 5 1 >"$work/out" 2>"$work/err" &&
  status=0 || status=$?
[ "$status" = 2 ] || fail "--lose-device in a game: exit $status"
grep -qxF -- '--lose-device acts only on the test screen: give --test-screen with it' \
  "$work/err" || fail "--lose-device in a game: no message ($(cat "$work/err"))"
[ ! -s "$work/out" ] || fail "--lose-device in a game: frames shown"

exit $failed

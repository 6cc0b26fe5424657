#!/bin/sh
# What the X window system is asked for the game's window: under a virtual
# X server of 1024 x 768 with no window manager, a full-screen start, asked
# by the command line or by System.ini, and the test screen full screen,
# each map their window once, at the display's full size and corner, never
# at 640 x 480 first; a start in a window maps it at 640 x 480 in the
# middle.  The window's size and place at its map are read from the
# server's own events (xev on the root window), not from SDL.
set -eu
. "$(dirname "$0")/lib.sh"
player=$(absolute "$1")
make_demo=$(absolute "$2")
if [ "${3:-}" != inside ]; then
  for tool in xvfb-run xauth xev xprop stdbuf; do
    command -v $tool >/dev/null ||
      { echo "$tool is needed (tools/install-deps.sh installs it)"; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$player" "$make_demo" inside
fi
scratch
"$make_demo" "$work/demo" >/dev/null

# The server's events on its root window: windows made, configured and
# mapped, and the marks below.
stdbuf -oL xev -root -event substructure -event property >"$work/events" 2>/dev/null &
watcher=$!
at_exit "kill $watcher 2>/dev/null || :"
marks=0
# Sets a mark on the root window until the watcher has seen it: every
# event before it is in the file by then.
mark() {
  marks=$((marks + 1))
  waited=0
  until [ "$(grep -c '(_TEST_MARK)' "$work/events")" -ge $marks ]; do
    xprop -root -format _TEST_MARK 8s -set _TEST_MARK "$marks"
    waited=$((waited + 1))
    [ $waited -le 600 ] || { echo "the event watcher saw no mark in a minute"; exit 1; }
    sleep 0.1
  done
  marks=$(grep -c '(_TEST_MARK)' "$work/events")
}
# The size and place each window had when it was mapped, in the events
# from line FROM on, as WIDTHxHEIGHT+X+Y, one a line.
maps_from() {
  tail -n "+$1" "$work/events" |
    awk '/^[A-Za-z]+ event,/ { kind = $1; next }
         { gsub(/[(),]/, " ") }
         (kind == "CreateNotify" || kind == "ConfigureNotify") && $3 == "window" {
           geometry[$4] = $8 "x" $10 "+" $5 "+" $6 }
         kind == "MapNotify" && $3 == "window" { print geometry[$4] }'
}

# With a display, SDL's start leaves the system's D-Bus library holding
# memory it never frees: the sanitizer build looks for leaks in the other
# tests' runs, not in these.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export ASAN_OPTIONS

failed=0
mark
# case | the player's options | System.ini (empty: the demo's) | the maps
while IFS='|' read -r case args ini want; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  [ -z "$ini" ] || printf "$ini" >"$work/p/System.ini"
  from=$(($(wc -l <"$work/events") + 1))
  # shellcheck disable=SC2086
  (cd "$work/p" && SDL_VIDEODRIVER=x11 "$player" --frames 3 $args) >/dev/null 2>"$work/err" ||
    { echo "$case: exit $?"; cat "$work/err"; exit 1; }
  mark
  got=$(maps_from $from | tr '\n' ' ')
  if [ "$got" != "$want " ]; then
    echo "$case: the window was mapped at $got, not $want"
    failed=1
  fi
done <<'TABLE'
--full-screen|--full-screen||1024x768+0+0
System.ini full screen||Direct3D=1\nWindowMode=0\nExit\n|1024x768+0+0
in a window|||640x480+192+144
the test screen full screen|--test-screen --full-screen||1024x768+0+0
TABLE
exit $failed

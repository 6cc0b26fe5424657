#!/bin/sh
# How a run of the demo starts and ends where the user meets it:
# - a window stored in Window.dat off the display (another display's place)
#   opens on it, its title bar and as much as fits on the display, its
#   frame counted though the window manager tells it late; the close
#   writes back where it stood;
# - the option page whose pictures fail to load on entry closes the game
#   with a non-zero status and writes no Option.dat: it showed nothing;
# - a second start in the folder of a running game whose question cannot
#   be shown takes No: the running game and its run report are left alone,
#   the question and the answer go to stderr; a second start answered Yes
#   closes the running game and writes its own report;
# - a second start waiting in its question (drawn before the game's window,
#   in a window of its own) ends at once on SIGTERM or SIGINT with the
#   question's safe answer, No: the running game goes on;
# - a player outside test mode waiting in an in-window error box ends at
#   once on SIGTERM or SIGINT;
# - a full-screen start shows its window full screen only, never in a
#   window first; a start in a window shows it once, in a window.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")
running=
waiting=
at_exit 'kill -KILL $running $waiting 2>/dev/null || true'

# Waits up to 10 s for the run report of the game NAME to hold LINE.
report_holds() {
  n=0
  until grep -aq "^$2" "$work/$1/Report_Game.txt" 2>/dev/null; do
    n=$((n + 1))
    [ $n -le 100 ] || return 1
    sleep 0.1
  done
}
# Waits up to 10 s for the file NAME in the scratch folder to hold TEXT.
file_holds() {
  n=0
  until grep -aqF -- "$2" "$work/$1" 2>/dev/null; do
    n=$((n + 1))
    [ $n -le 100 ] || return 1
    sleep 0.1
  done
}
# Waits up to 5 s for the process PID to end.
ends() {
  n=0
  while kill -0 "$1" 2>/dev/null; do
    n=$((n + 1))
    [ $n -le 50 ] || return 1
    sleep 0.1
  done
}

# Window.dat of the game NAME holding the outer corner X, Y and the inner
# size W x H.
store_window() {
  mkdir -p "$work/$1/user_data"
  { i32 809; i32 5; i32 "$2"; i32 "$3"; i32 "$4"; i32 "$5"; i32 0; i32 0; } \
    >"$work/$1/user_data/Window.dat"
}
# Fails unless Window.dat of the game NAME holds the corner and size WANT
# ("x y w h"): where the window stood at the close.
window_at() {
  got=$(cd "$work/$1" && "$data_dump" --project . print Window user_data/Window.dat |
    sed -n 's/^ *"\(x\|y\|width\|height\)": \(-*[0-9]*\),*$/\2/p' | tr '\n' ' ')
  [ "$got" = "$2 " ] || fail "$1: the window closed at $got, not $2"
}

# The option page (five rows down from new game) entered when its
# accessory picture, read first by the title, cannot be read again.  The
# window was stored right of and above the (dummy, 1024 x 768) display: it
# fits, so it is moved only as far as it stood off the display.
cat >"$work/option.keys" <<KEYS
15
1 down
3
1 down
3
1 down
3
1 down
3
1 down
3
1 z
40
KEYS
fresh option
store_window option 5000 -300 640 480
PLAYER_FAIL_OPEN='2 bmp\Accessory.bmp' play_in option "$player" --headless --frames 80 \
  --trace --input "$work/option.keys" && fail "option page: exit 0 after the failure"
grep -q 'LoadImage Err bmp.Accessory.bmp' "$work/option/Report_Game.txt" ||
  fail "the option page's picture did not fail"
[ ! -e "$work/option/user_data/Option.dat" ] || fail "the option page that failed wrote Option.dat"
window_at option "384 0 640 480"

# A window stored below the display, framed by a window manager that tells
# its frame (a 20-pixel title bar, 1-pixel borders) only once the window
# has appeared: the whole frame comes onto the display, the picture's last
# rows too (768 - 21 - 480 = 267).
fresh framed
store_window framed 100 5000 640 480
PLAYER_WINDOW_FRAME='20 1 1 1' play_in framed "$player" --headless --frames 3 ||
  fail "framed window: exit $?"
window_at framed "100 267 640 480"

# A resizable window larger than the display has its top-left corner on
# the display's, so that its title bar is on it.
fresh large
printf 'Direct3D=1\nWindowMode=2\nExit\n' >"$work/large/System.ini"
store_window large 900 700 1600 1200
play_in large "$player" --headless --frames 3 || fail "large window: exit $?"
window_at large "0 0 1600 1200"

# A game running in a window, then second starts in its folder.
fresh running
(cd "$work/running" && exec "$player" >"$work/running.out" 2>"$work/running.err") &
running=$!
report_holds running 'Window : ' || fail "the running game did not start"
cp "$work/running/Report_Game.txt" "$work/running.report"
# Outside test mode and without a display the question cannot be shown.
(cd "$work/running" && env -u PLAYER_TEST_MODE -u DISPLAY -u WAYLAND_DISPLAY \
  timeout -k 1 20 "$player" >"$work/second.out" 2>"$work/second.err") ||
  fail "a second start answered No: exit $?"
grep -qF 'Box not shown: [二重起動] 既に起動しています。 実行中のプログラムを閉じて再起動しますか？  Running this program now. Restart? -> No' \
  "$work/second.err" || fail "no line for the unshown question: $(cat "$work/second.err")"
head -c "$(wc -c <"$work/running.report")" "$work/running/Report_Game.txt" |
  cmp -s - "$work/running.report" || fail "a second start answered No wrote the running game's report"
grep -aq '^Window : ' "$work/running/Report_Game.txt" || fail "the running game's report was cut"
kill -0 $running 2>/dev/null || fail "a second start answered No closed the running game"
# A second start whose question waits for its answer (the test holds it
# open: drawn and waiting as outside test mode) is asked from outside to
# end: the question takes No at once and the start ends as answered No.
for signal in TERM INT; do
  rm -f "$work/held.err"
  (cd "$work/running" && PLAYER_BOX_ANSWERS=wait exec timeout -k 1 20 "$player" \
    >"$work/held.out" 2>"$work/held.err") &
  waiting=$!
  file_holds held.err '[box waits] 二重起動: 既に起動しています。' ||
    fail "SIG$signal: the question was not held open: $(cat "$work/held.err")"
  kill -"$signal" $waiting
  ends $waiting || fail "SIG$signal did not end a second start waiting in its question"
  set +e
  wait $waiting
  got=$?
  set -e
  [ $got = 0 ] || fail "SIG$signal: the second start waiting in its question ended with $got"
  grep -qF -- 'Running this program now. Restart? -> No' "$work/held.err" ||
    fail "SIG$signal: the question did not take No: $(cat "$work/held.err")"
  kill -0 $running 2>/dev/null || fail "SIG$signal to a second start closed the running game"
done
(cd "$work/running" && PLAYER_BOX_ANSWERS=yes timeout -k 1 20 "$player" --virtual-clock \
  --frames 3 >"$work/third.out" 2>"$work/third.err") || fail "a second start answered Yes: exit $?"
ends $running || { fail "a second start answered Yes left the running game"; kill -KILL $running; }
[ "$(grep -ac '^App : ver 809' "$work/running/Report_Game.txt")" = 1 ] ||
  fail "no fresh report after a second start answered Yes"

# Outside test mode, a System.ini without its last line stops start-up at
# an error box drawn in the window; a signal ends the program at once.
fresh signals
printf 'Direct3D=1\nWindowMode=1\n' >"$work/signals/System.ini"
for signal in TERM INT; do
  rm -f "$work/signals/Report_Game.txt"
  (cd "$work/signals" && exec env -u PLAYER_TEST_MODE timeout -k 1 20 "$player" \
    >"$work/signals.out" 2>"$work/signals.err") &
  waiting=$!
  report_holds signals 'Window : ' || fail "SIG$signal: the game did not start"
  kill -"$signal" $waiting
  ends $waiting || fail "SIG$signal did not end the program waiting in a box"
  set +e
  wait $waiting
  got=$?
  set -e
  [ $got -lt 124 ] || fail "SIG$signal: ended by force ($got)"
done

# Each time the window is seen (its show, a switch while shown) is told
# on stderr.  A full-screen start, asked by the command line or by
# System.ini (with the start-up dialog too), is seen full screen only; a
# start in a window once, in a window.
for how in option ini dialog window; do
  fresh "shows_$how"
  args=
  case $how in
    option) args=--full-screen ;;
    ini) printf 'Direct3D=1\nWindowMode=0\nExit\n' >"$work/shows_$how/System.ini" ;;
    dialog) printf 'Direct3D=2\nWindowMode=0\nExit\n' >"$work/shows_$how/System.ini" ;;
  esac
  PLAYER_WINDOW_SHOWS=1 play_in "shows_$how" "$player" --headless --frames 3 $args ||
    fail "$how: exit $?"
  seen=$(grep '^\[window shown\]' "$work/shows_$how.err" | sed 's/ [0-9]*x[0-9]*$//' | tr '\n' ';')
  want="[window shown] full screen;"
  [ $how != window ] || want="[window shown] in a window;"
  [ "$seen" = "$want" ] || fail "$how: the window was seen as $seen"
done
grep -qx '\[window shown\] in a window 640x480' "$work/shows_window.err" ||
  fail "the window of a start in a window: $(cat "$work/shows_window.err")"
exit $failed

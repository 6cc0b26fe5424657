#!/bin/sh
# The demo with Direct3D=2 in its System.ini: start-up shows the start-up
# dialog (its test-mode line) with the pointer moved onto its start button,
# the choice made there (surface mode, do not ask again) lands in Boot.dat,
# and the next start goes straight to the game in that mode.  A cancel ends
# the start with no box and no frame, and with status 0: the user chose it.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/demo_work.sh"
sed -i 's/^Direct3D=.*/Direct3D=2/' System.ini
grep -qx 'Direct3D=2' System.ini || { echo "System.ini has no Direct3D line"; exit 1; }

bytes() { od -An -tx1 "$1" | tr -d ' \n'; }
fail() { echo "$1"; echo "--- stderr"; cat "$work/err"; exit 1; }

# The default answer (the start button) keeps texture mode.
"$player" --headless --frames 1 --project . >"$work/out" 2>"$work/err" || fail "no start"
grep -q '^Device ' Report_Game.txt || fail "not texture mode by default"
[ "$(bytes user_data/Boot.dat)" = 2903000002000000010000000000000000000000 ] ||
  fail "Boot.dat holds $(bytes user_data/Boot.dat) after the default"
rm user_data/Boot.dat

# Cancel: the start ends, silently, and as the user's choice with status 0.
PLAYER_BOX_ANSWERS=cancel "$player" --headless --frames 5 --trace --project . \
  >"$work/out" 2>"$work/err" || fail "a cancelled start-up ended with status $?"
grep -q '^\[dialog\] Demo: ゲーム開始 | ゲーム中止 | 描画モード | (\*) Direct3D' "$work/err" ||
  fail "no start-up dialog"
grep -qx '\[pointer\] 373,332' "$work/err" || fail "the pointer was not moved onto the start button"
grep -q '^\[box\]' "$work/err" && fail "a box after the cancel"
[ ! -s "$work/out" ] || fail "frames after the cancel"
[ ! -e user_data/Boot.dat ] || fail "Boot.dat written by a cancel"

# Surface mode, and do not ask again.
PLAYER_BOX_ANSWERS="press:1003,press:1004,ok" "$player" --headless --frames 5 --trace \
  --project . >"$work/out" 2>"$work/err" || fail "the start failed"
grep -q '^\[dialog\] Demo -> ok' "$work/err" || fail "the dialog was not answered"
[ "$(wc -l <"$work/out")" -eq 5 ] || fail "not five frames"
[ "$(bytes user_data/Boot.dat)" = 2903000002000000000000000100000000000000 ] ||
  fail "Boot.dat holds $(bytes user_data/Boot.dat)"
# Texture mode reports its device; surface mode does not.
grep -q '^Device ' Report_Game.txt && fail "texture mode after choosing surface mode"

# The next start asks nothing.
PLAYER_BOX_ANSWERS=cancel "$player" --headless --frames 5 --trace --project . \
  >"$work/out" 2>"$work/err" || fail "the second start failed"
grep -q '^\[dialog\]' "$work/err" && fail "the dialog was shown again"
grep -q '^\[pointer\]' "$work/err" && fail "the pointer moved with no dialog"
[ "$(wc -l <"$work/out")" -eq 5 ] || fail "not five frames the second time"
grep -q '^Device ' Report_Game.txt && fail "texture mode the second time"
echo "the start-up dialog asks once and its choice is kept"

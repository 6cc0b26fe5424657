#!/bin/sh
# A close asked for while the start loads the game's files (SIGTERM, or
# SIGINT from the terminal) ends the start there: the loads stop where they
# are rather than read on to their ends, a load so stopped is no damaged
# file (no box, no line), and the run ends as a close does: exit status 0,
# nothing of the user's written.  The close comes while a box of the start
# waits (a System.ini that ends early, whose defaults then ask the start-up
# dialog), before the pictures, sounds and the world map are loaded.
# WorldMap.dat holds a million chips and is cut off after them: read to its
# end it would show its box and end with status 1.  A close while the first
# run's question waits ends the start as well, with no failure told.
# The same holds for a close while a stage starts (the loads of its sheets)
# and while the database loads (below).
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null

# The world map: its base block (20 x 15 cells, no name), then a million
# chips of no fields and no strings (8 zero bytes each: a hole), then
# nothing where its cells should follow.
chips=1048576
{ head -c 4 "$work/demo/data/WorldMap.dat"
  i32 8 20 15 32 5 9 7 16 0 2 1 1 "$chips"; } >"$work/WorldMap.dat"
truncate -s $((56 + 8 * chips)) "$work/WorldMap.dat"

# The game folder's files and what they hold, but for the run report, the
# start-up dialog's choice (Boot.dat: System.ini's defaults ask) and the
# large picture below (not read here, so that its access time tells).
listing() {
  (cd "$work/p" && find . -type f ! -name Report_Game.txt ! -name Boot.dat ! -name big.bmp \
    -exec md5sum {} + |
    sort)
}

# close_in_box SIGNAL LINE WHAT: runs the player on the game in $work/p
# with its boxes held open, sends SIGNAL once LINE is on its standard error
# (the box waits), and leaves its exit status in `got`.
close_in_box() {
  PLAYER_BOX_ANSWERS=wait "$player" --headless --frames 3 --project "$work/p" \
    >"$work/out" 2>"$work/err" &
  running=$!
  at_exit "kill -KILL $running 2>/dev/null"
  n=0
  until grep -qF "$2" "$work/err"; do
    n=$((n + 1))
    if [ $n -gt 300 ]; then echo "$3: the box did not wait"; cat "$work/err"; exit 1; fi
    sleep 0.1
  done
  kill -"$1" $running
  set +e
  wait $running
  got=$?
  set -e
  at_exit :
}

for signal in TERM INT; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  cp --sparse=always "$work/WorldMap.dat" "$work/p/data/WorldMap.dat"
  printf 'Direct3D=1\nWindowMode=1\n' >"$work/p/System.ini"
  listing >"$work/before"
  close_in_box "$signal" '[box waits] エラー: System.ini の読み込みに失敗しました！' "SIG$signal"
  [ "$got" = 0 ] || { echo "SIG$signal: exit $got, not a close's 0"; cat "$work/err"; exit 1; }
  # No box but the one that waited; no line of a file not read.
  if grep '^\[box' "$work/err" | grep -vF ' System.ini の読み込みに失敗しました！'; then
    echo "SIG$signal: boxes besides the waiting one"; cat "$work/err"; exit 1
  fi
  if iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -F 'に失敗' | grep -vF 'System.ini'; then
    echo "SIG$signal: a file not read is told"; exit 1
  fi
  listing | diff "$work/before" - || { echo "SIG$signal: the game folder was written"; exit 1; }
done
# A close while the first run's question waits (a game folder that holds
# only `default`): the question takes its safe answer, and the start ends
# as a close, with no box of a failed copy, no line of one and no `data`.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
mv "$work/p/data" "$work/p/default"
close_in_box TERM '[box waits] デフォルトデータ作成の確認:' "first run"
[ "$got" = 0 ] || { echo "first run: exit $got, not a close's 0"; cat "$work/err"; exit 1; }
if grep -F '作成に失敗' "$work/err" ||
   { [ -f "$work/p/Report_Game.txt" ] &&
     iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -F '失敗'; }; then
  echo "first run: the close is told as a failed copy"; cat "$work/err"; exit 1
fi
[ ! -e "$work/p/data" ] || { echo "first run: data was made after the close"; exit 1; }

# A close while a stage starts: its effect database (2 KB) names a picture
# of 1,212 bytes that decodes to 8192 x 8192 pixels, 64 times; read to their
# ends those loads take many seconds.  The close comes once the player has
# read the picture (its access time moves off the year 2000; or, where
# access times stand still, the player holds 400 MB); the loads stop where
# they are, and the run ends within moments as a close does.
{ printf 'BM'; i32 1212 0 1078 40 8192 8192; i16 1 8; i32 1 134 0 0 256 0
  head -c 1024 /dev/zero
  # Up 255 rows 32 times and 32 rows once, then the end of the picture.
  n=0; while [ $n -lt 32 ]; do printf '\000\002\000\377'; n=$((n + 1)); done
  printf '\000\002\000\040\000\001'; } >"$work/big.bmp"
# Effect.dat: entry 0, then 64 of no fields and no frames named "e", with
# the file bmp\big.bmp.
{ i32 0 2 2; printf 'e\000'; i32 12; printf 'bmp\\big.bmp\000'; i32 0; } >"$work/effects"
for n in 1 2 3 4 5 6; do
  cat "$work/effects" "$work/effects" >"$work/more"
  mv "$work/more" "$work/effects"
done
{ i32 809 65 0 0 0; cat "$work/effects"; } >"$work/Effect.dat"

# Runs the player on the game in $work/p with `$@`, sends SIGTERM once
# `ready PID` holds, and expects the run to end within 10 s as a close
# does: exit status 0, no box, no line of a file not read, nothing of the
# user's written.
close_when() {
  ready=$1
  what=$2
  shift 2
  listing >"$work/before"
  rm -f "$work/p/Report_Game.txt"
  "$player" --headless --frames 100000 --project "$work/p" "$@" >"$work/out" 2>"$work/err" &
  running=$!
  at_exit "kill -KILL $running 2>/dev/null"
  n=0
  until $ready $running; do
    n=$((n + 1))
    if [ $n -gt 3000 ] || ! kill -0 $running 2>/dev/null; then
      echo "$what: the load was not met"; cat "$work/err"; exit 1
    fi
    sleep 0.01
  done
  kill -TERM $running
  n=0
  while kill -0 $running 2>/dev/null && [ $n -lt 100 ]; do
    n=$((n + 1))
    sleep 0.1
  done
  if kill -0 $running 2>/dev/null; then
    echo "$what: still running 10 s after the close"; exit 1
  fi
  set +e
  wait $running
  got=$?
  set -e
  at_exit :
  [ "$got" = 0 ] || { echo "$what: exit $got, not a close's 0"; cat "$work/err"; exit 1; }
  if grep '^\[box' "$work/err"; then echo "$what: a box"; cat "$work/err"; exit 1; fi
  if [ -f "$work/p/Report_Game.txt" ] &&
     iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -F '失敗'; then
    echo "$what: a file not read is told"; exit 1
  fi
  # (The window's place is kept at the close of a game whose window opened.)
  listing | grep -v ' ./user_data/Window.dat$' | diff "$work/before" - ||
    { echo "$what: the game folder was written"; exit 1; }
}

big_read() {
  [ "$(stat -c %X "$work/p/bmp/big.bmp")" != 946684800 ] ||
    [ "$(awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null)" -gt 400000 ] 2>/dev/null
}
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
cp "$work/big.bmp" "$work/p/bmp/big.bmp"
touch -a -d @946684800 "$work/p/bmp/big.bmp"
cp "$work/Effect.dat" "$work/p/data/database/Effect.dat"
close_when big_read "a stage start" "$work/p/data/stg4/demo-1.stg4"

# A close while the database loads: Sound.dat and Bgm.dat hold a million
# entries of no fields and no strings each (8 MB, a hole), read in pieces.
# The close comes once the run report is begun, before the database.
report_begun() { [ -s "$work/p/Report_Game.txt" ]; }
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
for list in Sound Bgm; do
  i32 809 1048576 >"$work/p/data/database/$list.dat"
  truncate -s $((8 + 8 * 1048576)) "$work/p/data/database/$list.dat"
done
close_when report_begun "a database load"

echo "a close during the start's loads ends it as a close"

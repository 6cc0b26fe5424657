#!/bin/sh
# A close asked for while the start loads the game's files (SIGTERM, or
# SIGINT from the terminal) ends the start there: the loads stop where they
# are rather than read on to their ends, a load so stopped is no damaged
# file (no box, no line), and the run ends as a close does: exit status 0,
# nothing of the user's written.  The close comes while a box of the start
# waits (a System.ini that ends early, whose defaults then ask the start-up
# dialog), before the pictures, sounds and the world map are loaded.  WorldMap.dat holds a million chips and is cut off
# after them: read to its end it would show its box and end with status 1.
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

# The game folder's files and what they hold, but for the run report and
# the start-up dialog's choice (Boot.dat: System.ini's defaults ask).
listing() {
  (cd "$work/p" && find . -type f ! -name Report_Game.txt ! -name Boot.dat -exec md5sum {} + |
    sort)
}

for signal in TERM INT; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  cp --sparse=always "$work/WorldMap.dat" "$work/p/data/WorldMap.dat"
  printf 'Direct3D=1\nWindowMode=1\n' >"$work/p/System.ini"
  listing >"$work/before"
  PLAYER_BOX_ANSWERS=wait "$player" --headless --frames 3 --project "$work/p" \
    >"$work/out" 2>"$work/err" &
  running=$!
  at_exit "kill -KILL $running 2>/dev/null"
  n=0
  until grep -qF '[box waits] エラー: System.ini の読み込みに失敗しました！' "$work/err"; do
    n=$((n + 1))
    if [ $n -gt 300 ]; then
      echo "SIG$signal: the box did not wait"; cat "$work/err"; exit 1
    fi
    sleep 0.1
  done
  kill -"$signal" $running
  set +e
  wait $running
  got=$?
  set -e
  at_exit :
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
echo "a close during the start's loads ends it as a close"

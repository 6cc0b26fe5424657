#!/bin/sh
# Start-up on demo projects each missing one file: a missing file ends the
# run with its message and a non-zero status; a missing stage to start in
# only writes its report line, and the game runs.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null

# file removed | text the run shows (empty: none) | exit status
while IFS='|' read -r file text status; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  rm -rf "$work/p/$file"
  set +e
  "$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err"
  got=$?
  set -e
  if [ "$got" != "$status" ]; then
    echo "without $file: exit $got, not $status"; cat "$work/err"; exit 1
  fi
  if [ -n "$text" ] && ! grep -qF "$text" "$work/err"; then
    echo "without $file: no \"$text\""; cat "$work/err"; exit 1
  fi
done <<'TABLE'
data/System.dat|data\System.dat の読み込みに失敗…|1
data/database/Bgm.dat|データベースの読み込みに失敗…|1
data/WorldMap.dat|data\WorldMap.dat のロードに失敗！|1
data/CommonPalette.cplt4|data\CommonPalette.cplt4 のロードに失敗！|1
bmp/Debug.bmp|bmp\Debug.bmp の読み込みに失敗！|1
bmp/plt/Palette.bmp||1
data|「data」フォルダの作成に失敗…|1
TABLE

# A stage to start in that does not exist: the report line, then the game.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
"$player" --headless --frames 2 --project "$work/p" "$work/p/data/stg4/none.stg4_809" \
  >"$work/out" 2>"$work/err"
iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -qF "none.stg4_809」の読み込みに失敗しました！"
if grep -q "none" "$work/err"; then echo "a box for the missing stage"; exit 1; fi
# The same through System.ini's FreeStage, without a box either.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
printf 'Direct3D=1\nWindowMode=1\nFreeStage=data\\stg4\\gone.stg4_809\nExit\n' >"$work/p/System.ini"
"$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err"
iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -qF "「data\stg4\gone.stg4_809」の読み込みに失敗しました！"
if grep -q "gone" "$work/err"; then echo "a box for the missing FreeStage"; exit 1; fi
# The user's files where the command line says.
"$player" --headless --frames 1 --project "$work/p" --user-data "$work/u" >/dev/null 2>&1
test -d "$work/u/rpl4"
# The usage on request; a game folder that is not there is named as such.
"$player" --help >"$work/out" 2>"$work/err"
grep -q "^usage: player" "$work/out"
set +e
"$player" --headless --frames 1 --project "$work/none" >"$work/out" 2>"$work/err"
got=$?
set -e
if [ "$got" != 2 ]; then echo "a missing game folder: exit $got, not 2"; cat "$work/err"; exit 1; fi
grep -qF "the game folder $work/none does not exist" "$work/err"
test ! -e "$work/none"
echo "start-up failures as expected"

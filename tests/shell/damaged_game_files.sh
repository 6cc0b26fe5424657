#!/bin/sh
# Damaged game files met through the player, each damaged four ways: a
# field or a string more in a record than it registers, a version word 0
# and a huge count.  From the title (damaged_game_files.keys): free play
# choosing each damaged stage gives the stage loader's failure box, the
# replay item choosing each damaged replay gives the replay's "cannot be
# read" box, the title stays each time and quit ends the run with status 0.
# Start-up with each damaged database ends with the start-up's own failure.
# None of them is a fatal data error.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_work.sh"

# get FILE OFFSET: the little-endian word there; put FILE OFFSET VALUE.
get() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }
put() {
  v=$(( $3 & 0xFFFFFFFF ))
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((v & 255)) $((v >> 8 & 255)) \
    $((v >> 16 & 255)) $((v >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}
fail() { echo "$*"; exit 1; }

# damage GOOD DIR STEM EXT FIELDS STRINGS: the four damaged copies of GOOD,
# DIR/STEM-{field,string,version,count}.EXT, where FIELDS and STRINGS are the
# offsets of the first record's field count and string count.
damage() {
  for kind in field string version count; do cp "$1" "$2/$3-$kind.$4"; done
  put "$2/$3-field.$4" "$5" $(( $(get "$1" "$5") + 1 ))
  put "$2/$3-string.$4" "$6" $(( $(get "$1" "$6") + 1 ))
  put "$2/$3-version.$4" 0 0
  put "$2/$3-count.$4" "$5" 0x7FFFFFFF
}
fatal_text="ゲームのデータに誤りがあるため終了します"

# A stage's base block: the version word, 98 + 6 fields of 4 bytes, its
# strings; a replay begins with the stage.
stage_strings=$((4 + 4 + 98 * 4 + 6 * 4))
mkdir -p user_data/rpl4
printf '20 right\n' >"$work/record.keys"
"$player" --headless --frames 100 --input "$work/record.keys" \
  --save-replay "$work/good.rpl4_809" --project . data/stg4/demo-1.stg4 >/dev/null 2>&1
[ "$(get "$work/good.rpl4_809" "$stage_strings")" -lt 64 ] || fail "no string count at $stage_strings"
damage data/stg4/demo-1.stg4_809 data/stg4 bad stg4_809 4 "$stage_strings"
damage "$work/good.rpl4_809" user_data/rpl4 bad rpl4_809 4 "$stage_strings"

answers=
for kind in field string version count; do answers="$answers,file:bad-$kind.stg4_809,ok"; done
for kind in field string version count; do answers="$answers,file:bad-$kind.rpl4_809,ok"; done
set +e
PLAYER_BOX_ANSWERS=${answers#,} "$player" --headless --frames 400 --trace \
  --input "$here/damaged_game_files.keys" --project . >"$work/out" 2>"$work/err"
got=$?
set -e
[ "$got" = 0 ] || { cat "$work/err"; fail "the title run ended with status $got"; }
! grep -qF "$fatal_text" "$work/err" || { cat "$work/err"; fail "a fatal data error"; }
for kind in field string version count; do
  grep -qF "data\\stg4\\bad-$kind.stg4_809 の読み込みに失敗しました！ -> OK" "$work/err" ||
    { cat "$work/err"; fail "no load failure box for the stage ($kind)"; }
done
n=$(grep -cF "リプレイファイルを読み込めませんでした。 -> OK" "$work/err" || true)
[ "$n" = 4 ] || { cat "$work/err"; fail "$n replay boxes, not 4"; }
# Only the title was shown, and quit closed it before the frames ran out.
! grep '^frame=' "$work/out" | grep -qv ' kind=0 ' || fail "a scene other than the title"
[ "$(grep -c '^frame=' "$work/out")" -lt 400 ] || fail "quit did not close the game"

# The databases: Bgm.dat's first entry holds one field and two strings.
good=data/database/Bgm.dat
cp "$good" "$work/Bgm.dat"
damage "$work/Bgm.dat" "$work" Bgm dat 8 16
for kind in field string version count; do
  cp "$work/Bgm-$kind.dat" "$good"
  set +e
  "$player" --headless --frames 2 --project . >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = 1 ] || { cat "$work/err"; fail "Bgm.dat ($kind): exit $got, not 1"; }
  grep -qF "data\\database\\Bgm.dat の読み込みに失敗しました！" "$work/err" &&
    grep -qF "データベースの読み込みに失敗…" "$work/err" ||
    { cat "$work/err"; fail "Bgm.dat ($kind): not the start-up's failure"; }
  ! grep -qF "$fatal_text" "$work/err" || { cat "$work/err"; fail "Bgm.dat ($kind): a fatal error"; }
done
echo "damaged stages, replays and databases refused without a fatal error"

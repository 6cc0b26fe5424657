#!/bin/sh
# The demo game played as a user plays it, from its title: free play with
# the stage chosen in the file dialog, demo-1 to the star, on to demo-2 by
# the next-stage lookup, the ranking entry with the name asked, back to the
# title and quit (game_run.keys).  Two runs in texture mode print the same
# trace and the same frame hashes; the scenes follow each other in the
# expected order; the name lands in the ranking file; and the pictures of
# the title, a ready caption, the result panel and the ranking table are
# drawn alike in texture and surface mode, and as their golden pictures.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
check=$(absolute "$3")
keys=$here/game_run.keys
golden=$here/golden

# Presented frames to keep: the title's menu, demo-1's ready caption, the
# result panel of demo-2 and the ranking table over it.
title=14
ready=60
panel=2150
table=2260

# play NAME DIRECT3D: one run in a fresh copy of the demo.
play() {
  fresh "$1"
  sed -i "s/^Direct3D=.*/Direct3D=$2/" "$work/$1/System.ini"
  play_in "$1" env PLAYER_BOX_ANSWERS='file:demo-1.stg4_809,text:ABC' \
    "$player" --headless --frames 2600 --trace --frame-hash --input "$keys" \
    --dump-frame $title "$work/$1-title.bmp" --dump-frame $ready "$work/$1-ready.bmp" \
    --dump-frame $panel "$work/$1-panel.bmp" --dump-frame $table "$work/$1-table.bmp"
}
texture() { play "$1" 1; }
twice texture texture
play surface 0

# The scenes and steps in order (kind, step), each once per visit.
expected="0 0;0 1;0 3;4 -;4 0;4 1;4 2;4 4;4 7;4 -1;4 0;4 1;4 2;4 4;4 7;0 -;0 0;0 1;"
same_steps "$work/texture.out" "$expected" "scenes and steps"
# Quit closed the game on the title, before the frames asked for ran out.
last=$(grep '^frame=' "$work/texture.out" | tail -n 1)
case $last in
  "frame="[0-9]*" kind=0 step=1 "*) ;;
  *) fail "the last frame is not the title's menu: $last" ;;
esac
[ "$(grep -c '^frame=' "$work/texture.out")" -lt 2600 ] || fail "quit did not close the game"

# The stage dialog and the name dialog were asked, the name is ranked.
grep -q 'file:demo-1.stg4_809' "$work/texture.err" || fail "no stage file was chosen"
grep -q -- '-> text:ABC' "$work/texture.err" || fail "no name was asked"
grep -qx '\[pointer\] 345,293' "$work/texture.err" || fail "the name dialog did not move the pointer"
grep -q ABC "$work/texture/user_data/free/demo.rkg" || fail "the name is not in the ranking file"

# The pictures: what each shows, then the two modes compared.
cd "$work"
menu=176,240,256,226     # the title's seven items
caption=256,224,160,32   # "STAGE 1" of the ready caption
result=330,220,270,90    # the result panel
ranking=184,64,272,352   # the ranking table
fps=488,456,152,24       # the frame rate: measured, not played
for mode in texture surface; do
  n=$("$check" count "$mode-title.bmp" ffffff "$menu")
  [ "$n" -ge 300 ] || fail "$mode: $n white pixels in the title menu"
  n=$("$check" other "$mode-ready.bmp" 80c0f0 "$caption")
  [ "$n" -ge 300 ] || fail "$mode: the ready caption has $n pixels"
  n=$("$check" count "$mode-panel.bmp" ffffff "$result")
  [ "$n" -ge 300 ] || fail "$mode: $n white pixels in the result panel"
  n=$("$check" count "$mode-table.bmp" ffffff "$ranking")
  [ "$n" -ge 300 ] || fail "$mode: $n white pixels in the ranking table"
done
# The same regions against their golden pictures and hashes
# (tests/shell/golden/game_*; PLAYER_UPDATE_GOLDEN=1 writes them again).
for mode in texture surface; do
  "$check" golden "$mode-title.bmp" "$golden" "game_${mode}_title_menu" "$menu" || failed=1
  "$check" golden "$mode-ready.bmp" "$golden" "game_${mode}_ready_caption" "$caption" || failed=1
  "$check" golden "$mode-panel.bmp" "$golden" "game_${mode}_result_panel" "$result" || failed=1
  "$check" golden "$mode-table.bmp" "$golden" "game_${mode}_ranking_table" "$ranking" || failed=1
done
# The modes may differ in the frame rate; in the texts by a few pixels
# (surface mode draws them from glyph sheets); nowhere else.
for picture in title ready panel table; do
  set -- $("$check" diff "texture-$picture.bmp" "surface-$picture.bmp" "$fps" "$menu" "$result" "$ranking")
  [ "$1" = 0 ] || fail "$picture: $1 pixels differ between the modes outside the texts"
  shift 2
  for n in "$@"; do
    [ "$n" -le 10 ] || fail "$picture: $n pixels of a text differ between the modes ($*)"
  done
done

# F1 after 60 frames of play saves the replay (under the proposed name);
# the pause menu's quit returns to the title, whose replay item
# (one down from free play) plays it, after its fade-in, the replay
# caption and the start caption.
cat >"$work/replay.keys" <<KEYS
10
1 down
1
1 down
1
1 down
1 z
99
60 right
1 f1
30 right
1 space
5
1 up
5
1 z
40
1 down
5
1 z
300
KEYS
# The user's files are kept beside the game (--user-data): both replay
# dialogs show that folder, and the save dialog refuses a name with a
# wildcard with a box, then takes the name it proposed.
fresh replay
saved=demo__2000__01_01__00_00.rpl4_809
play_in replay env PLAYER_BOX_ANSWERS="file:demo-1.stg4_809,file:a*b,ok,file:$saved,file:$saved" \
  "$player" --headless --frames 600 --trace --input "$work/replay.keys" \
  --user-data "$work/replay-user"
[ "$(ls "$work/replay-user/rpl4")" = "$saved" ] && [ ! -e "$work/replay/user_data" ] ||
  fail "replays saved: $(ls "$work/replay-user/rpl4" "$work/replay/user_data/rpl4")"
grep -F '[dialog] リプレイファイルの保存: ' "$work/replay.err" | grep -qF "\"$saved\"" ||
  fail "the save dialog did not propose $saved"
grep -qF '[box] リプレイファイルの保存: a*b' "$work/replay.err" &&
  grep -qF 'このファイル名では保存できません。' "$work/replay.err" || fail "a*b was not refused with a box"
for caption in リプレイファイルの保存 リプレイファイルの読み込み; do
  folder=$(sed -n "s/^\[dialog\] $caption: 場所: | \(.*\) | list of .*/\1/p" "$work/replay.err" |
    head -n 1)
  # (A folder too long for its line shows its end after "…".)
  case "$work/replay-user/rpl4" in
    *"${folder#…}") case ${folder#…} in */replay-user/rpl4) continue ;; esac ;;
  esac
  fail "$caption showed the folder '$folder', not $work/replay-user/rpl4"
done
expected="0 0;0 1;0 3;4 -;4 0;4 1;4 2;4 3;4 7;0 -;0 0;0 1;0 3;4 -;4 0;4 1;4 2;"
same_steps "$work/replay.out" "$expected" "replay run" 17
# The 60 frames of play before the key, as played and as replayed.
frames_in "$work/replay.out" 4 2 >"$work/replay.play"
head -n 60 "$work/replay.play" >"$work/played"
# (The replay's play follows the title's second fade-out.)
awk '/ kind=0 step=3 / { if (!out) fades++; out = 1; next } { out = 0 }
     fades == 2 && / kind=4 step=2 /' "$work/replay.out" | sed 's/^frame=[0-9]* //' |
  head -n 60 >"$work/replayed"
[ "$(wc -l <"$work/played")" = 60 ] && cmp -s "$work/played" "$work/replayed" ||
  fail "the replay does not play the run's frames"

exit $failed

#!/bin/sh
# Every way a run of the demo's modes ends, played through to the scene
# that follows and on for a while, in texture mode and in surface mode;
# each run ends at the frame given by --frames with exit status 0 (but
# two):
# - replays played past several ends of their data, from the title's
#   replay item (then left from the pause menu for the title) and from
#   --replay: one saved with F1 during play, one saved with F2 after a
#   retry from the pause menu (the attempt before it), one of an attempt
#   that ended in a miss and one of a clear (its result confirmed each
#   time); each end starts the stage again from its first frame, and every
#   pass plays the frames of the first;
# - a story whose stage runs out of time three times: the miss menu and
#   its retry twice, then the last life lost, the game over and the title;
# - free play from the title: a stage cleared and started again, left from
#   the pause menu for the title; a stage whose time runs out, started
#   again; a stage started directly, whose pause menu's quit ends the
#   program (before --frames);
# - the challenge's last stage cleared, back to the challenge list;
# - the story's end: its last stage cleared, and the title;
# - the replay of a story's attempt after a miss, every pass alike;
# - a replay that cannot be read again at an end of its data: the game
#   closes with exit status 1 after saying why.
# The replays are recorded first, in direct starts (--save-replay and the
# save dialog); the stage that runs out of time is demo-1 with its time
# limit cut to 3 s, the challenge's last stage and the story's only one
# are the meadow, and the story ends there, each in a copy of the demo
# changed file by file or byte by byte.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")
demo=$work/demo
sed -i 's/^Direct3D=.*/Direct3D=1/' "$demo/System.ini"
rpl=user_data/rpl4
closes=

# The play step's stage fields, each pass of the stage (from its frame 0)
# in a file of its own: $work/NAME.pass1, .pass2, ...; prints the count.
passes() {
  rm -f "$work/$1".pass*
  awk -v out="$work/$1.pass" '/^frame=[0-9]* kind=4 step=2 / {
      line = substr($0, index($0, " stage=") + 7)
      if (index(line, "f=0/0 ") == 1) n++
      if (n) print line >(out n)
    } END { print n + 0 }' "$work/$1.out"
}

# The scenes' kinds and steps of a trace, as lib.sh's `steps` gives them,
# in one quick pass over its long lines.
quick_steps() {
  awk '/^frame=/ { v = substr($2, 6) " " substr($3, 6); if (v != p) printf "%s;", v; p = v }' "$1"
}

# record NAME ANSWERS FRAMES KEYS ARGS...: a direct start of the demo
# under KEYS (lines of `--input`), box answers ANSWERS, for FRAMES frames.
record() {
  record_name=$1
  record_answers=$2
  record_frames=$3
  printf '%s\n' "$4" | tr ';' '\n' >"$work/$record_name.keys"
  shift 4
  (cd "$demo" && PLAYER_BOX_ANSWERS=$record_answers "$player" --headless --frames "$record_frames" --trace \
    --input "$work/$record_name.keys" "$@") >"$work/$record_name.out" 2>"$work/$record_name.err" ||
    fail "recording $record_name: exit status $?"
}

# F1 after 60 frames of play; F2 after a retry from the pause menu (its
# cursor starts on continue, one row above retry), saving the 60 frames
# before the retry; a walk to the right into the first pit, the run ended
# while the hero falls (--save-replay); the meadow cleared, the run ended
# on its result.
record f1 file:f1.rpl4_809 220 '90;60 right;1 f1;30 right' data/stg4/demo-1.stg4_809
record f2 file:f2.rpl4_809 370 '90;60 right;1 space;5;1 down;5;1 z;100;30 right;1 f2;30 right' \
  data/stg4/demo-1.stg4_809
record miss '' 340 '90;400 right' --save-replay "$rpl/miss.rpl4_809" data/stg4/demo-1.stg4_809
record clear '' 520 '90;350 right;100' --save-replay "$rpl/clear.rpl4_809" data/stg4/c01-1.stg4_809
for kind in f1 f2 miss clear; do
  [ -s "$demo/$rpl/$kind.rpl4_809" ] || fail "no $kind replay was saved"
done
quick_steps "$work/clear.out" | grep -q '4 2;4 4;$' || fail "the clear recording did not end on its result"
[ $failed = 0 ] || exit 1

# A copy of the demo whose demo-1 has 3 s of time: the time limit's three
# fields (frame rate 60, limit on, 300 s) in the stage's header.
cp -r "$demo" "$work/short"
stage=$work/short/data/stg4/demo-1.stg4_809
at=$(od -A d -t d4 -v -w4 -N 256 "$stage" |
  awk '{ v[NR] = $2; o[NR] = $1 } NR > 2 && v[NR-2] == 60 && v[NR-1] == 1 && v[NR] == 300 { print o[NR]; exit }')
[ -n "$at" ] || { echo "no time limit of 300 s in demo-1"; exit 1; }
i32 3 | dd of="$stage" bs=1 seek="$at" conv=notrunc 2>/dev/null

# run NAME GAME MODE FRAMES ANSWERS KEYS ARGS...: the player in a fresh
# copy of GAME (demo or short), in MODE (texture or surface), for FRAMES
# frames under KEYS (lines of `--input`, ';' between them); fails unless it
# ends with exit status 0 after exactly FRAMES frames (the last one kept),
# or, while `closes` is set, before them.  Its trace in
# $work/NAME-MODE.out; `last` is the name.
run() {
  run_name=$1-$3
  last=$run_name
  rm -rf "$work/$run_name"
  cp -r "$work/$2" "$work/$run_name"
  printf '%s\n' "$6" | tr ';' '\n' >"$work/$run_name.keys"
  run_frames=$4
  run_answers=$5
  run_mode=
  [ "$3" = surface ] && run_mode=--surface-mode
  shift 6
  run_status=0
  run_last="--dump-frame $run_frames $work/$run_name.last.bmp"
  [ -z "$closes" ] || run_last=
  play_in "$run_name" env PLAYER_BOX_ANSWERS="$run_answers" "$player" --headless $run_mode \
    --frames "$run_frames" --trace --input "$work/$run_name.keys" $run_last "$@" || run_status=$?
  [ "$run_status" = 0 ] ||
    fail "$run_name: exit status $run_status; stderr: $(head -c 600 "$work/$run_name.err" | tr '\\' /)"
  # (--frames counts the frames of the nested loops too, the extra-life
  # notices for one, which print no trace line: the last frame is kept.)
  if [ -n "$closes" ]; then
    run_seen=$(grep -c '^frame=' "$work/$run_name.out" || :)
    [ "$run_seen" -lt "$run_frames" ] || fail "$run_name: the run went on to frame $run_frames"
  else
    [ -s "$work/$run_name.last.bmp" ] || fail "$run_name: the run ended before frame $run_frames"
  fi
  # (Only texture mode makes textures, and says how large they may be.)
  run_textures=$(grep -c '^TextureMaxSize' "$work/$run_name/Report_Game.txt" || :)
  case $run_name:$run_textures in
    *-texture:0 | *-surface:[1-9]*) fail "$run_name: not drawn in its mode" ;;
  esac
  quick_steps "$work/$run_name.out" >"$work/$run_name.steps"
}

# Fails unless the steps of the last run hold PATTERN (a grep pattern).
steps_hold() {
  grep -q -- "$1" "$work/$last.steps" || fail "$last: $2: $(cat "$work/$last.steps")"
}

# The last run played its replay from frame 0 at least COUNT times and
# every full pass (each but the last) played the frames of the first.
replayed() {
  replayed_count=$(passes "$last")
  [ "$replayed_count" -ge "$1" ] ||
    fail "$last: the replay played $replayed_count times, not $1: $(cat "$work/$last.steps")"
  replayed_pass=2
  while [ "$replayed_pass" -lt "$replayed_count" ]; do
    cmp -s "$work/$last.pass1" "$work/$last.pass$replayed_pass" ||
      fail "$last: pass $replayed_pass played other frames than the first"
    replayed_pass=$((replayed_pass + 1))
  done
}

# The title's replay item is four rows down from new game; after four
# passes the pause menu's quit (one row up from continue) returns to the
# title.  A clear waits at each result for a button: z, pressed every 30
# frames (no other step of a replay reads it), confirms it and the replay
# starts again.
leave='1 space;5;1 up;5;1 z;60'
title=$(title_item 4 3 | tr '\n' ';')
presses=$(i=0; while [ $i -lt 60 ]; do printf '1 z;29;'; i=$((i + 1)); done)
# kind, frames from the title (the pause after the frames before it),
# frames with --replay
replays="f1 1000 870 920  f2 1000 870 920  miss 1650 1530 1480"
for mode in texture surface; do
  set -- $replays
  while [ $# -gt 0 ]; do
    run "$1-title" demo $mode "$2" "file:$1.rpl4_809" "${title}$3;$leave"
    replayed 4
    steps_hold '4 2;4 3;4 7;0 -;0 0;0 1;$' "no return to the title from the pause menu"
    run "$1-replay" demo $mode "$4" '' '' --replay "$rpl/$1.rpl4_809"
    replayed 4
    shift 4
  done
  run clear-title demo $mode 1750 file:clear.rpl4_809 "$title$presses"
  replayed 4
  steps_hold '\(4 2;4 4;4 7;4 -1;4 0;4 1;\)\{3\}' "the clear did not start again"
  run clear-replay demo $mode 1700 '' "$presses" --replay "$rpl/clear.rpl4_809"
  replayed 4
done

# The story on the stage of 3 s: demo-1 starts by itself on the map with
# two lives left; the time runs out, the miss menu retries (its first
# row), twice; the third time the game is over and a button returns to
# the title.  The menus wait for their button.
for mode in texture surface; do
  run story-time short $mode 1450 '' '15;1 z;500;1 z;400;1 z;400;1 z;200'
  steps_hold '^0 0;0 1;0 3;1 -;1 0;1 3;4 -;4 0;4 1;4 2;4 5;4 1;4 2;4 5;4 1;4 2;4 6;4 7;0 -;0 0;0 1;$' \
    "not two misses, two retries and a game over"
done

# Free play (three rows down): the meadow cleared, its result confirmed,
# the meadow again (a stage with no number has no next one), and the
# pause menu's quit back to the title; demo-1 of 3 s, its time run out,
# started again.
free=$(title_item 3 3 | tr '\n' ';')
for mode in texture surface; do
  run free-clear demo $mode 900 file:meadow.stg4_809 "${free}100;350 right;100;1 z;200;$leave"
  steps_hold '4 2;4 4;4 7;4 -1;4 0;4 1;4 2;4 3;4 7;0 -;0 0;0 1;$' "no clear, no second start or no title"
  run free-time short $mode 700 file:demo-1.stg4_809 "$free"
  steps_hold '4 2;4 1;4 2;4 1;' "the time ran out and the stage did not start again"
done

# A stage started directly: the pause menu's quit ends the program, with
# exit status 0, there.
for mode in texture surface; do
  closes=1
  run direct-quit demo $mode 600 '' "200;$leave" data/stg4/demo-1.stg4_809
  closes=
  steps_hold '^4 0;4 1;4 2;4 3;$' "the quit did not end the program in the pause menu"
done

# The challenge (two rows down), its second and last stage (the meadow in
# place of demo-1, in a copy of the demo) to the star, confirmed: back to
# the list, which keeps it as cleared.
cp -r "$demo" "$work/meadows"
cp "$demo/data/stg4/meadow.stg4_809" "$work/meadows/data/stg4/c02-1.stg4_809"
challenge=$(title_item 2 3 | tr '\n' ';')
for mode in texture surface; do
  run challenge-last meadows $mode 750 '' "${challenge}40;1 down;5;1 z;100;350 right;100;1 z;150"
  steps_hold '3 1;3 2;4 -;4 0;4 1;4 2;4 4;4 7;3 -;3 0;3 1;$' "the last stage was not cleared back to the list"
  (cd "$work/$last" && "$data_dump" --project . print Challenge user_data/challenge/Challenge.dat) |
    tr -d ' \n' | grep -q '"vChallenge":\[{"bCleared":0,"nBest":0},{"bCleared":1,' ||
    fail "$last: the last stage is not recorded as cleared"
done

# The story's end: in a copy of the demo whose first map entry (demo-1,
# here the meadow, with no demo-2 after it) sends the run to the title
# once cleared (its after-clear action: after the icon's name, the entry
# count, the entry's count of values and five values before it), a new
# game, the stage started by itself on the map, cleared and its result
# confirmed: the title.
cp -r "$work/meadows" "$work/ending"
cp "$demo/data/stg4/meadow.stg4_809" "$work/ending/data/stg4/demo-1.stg4_809"
rm "$work/ending/data/stg4/demo-2.stg4_809"
map=$work/ending/data/WorldMap.dat
at=$(grep -obUa 'Demo 1' "$map" | head -n 1 | cut -d: -f1)
i32 2 | dd of="$map" bs=1 seek=$((at + 7 + 7 * 4)) conv=notrunc 2>/dev/null
(cd "$work/ending" && "$data_dump" --project . print WorldMap data/WorldMap.dat) >"$work/map.json"
grep -m 1 '"after clear"' "$work/map.json" | grep -q ': 2,' ||
  { echo "the first entry's after-clear action is not the title: $(grep -m 1 "after clear" "$work/map.json")"; exit 1; }
for mode in texture surface; do
  run story-end ending $mode 700 '' '15;1 z;119;350 right;100;1 z;200'
  steps_hold '^0 0;0 1;0 3;1 -;1 0;1 3;4 -;4 0;4 1;4 2;4 4;4 7;0 -;0 0;0 1;$' "the story did not end on the title"
done

# The replay of a story's second attempt (after a miss and the miss
# menu's retry, saved with F1): the run began it with a life fewer than the
# replay's first pass shows (a replay starts as a new stage does), and
# every pass shows what the first showed, the lives included.
record story-second file:second.rpl4_809 1000 '15;1 z;200;400 right;60;1 z;200;60 right;1 f1;30'
run story-second-replay demo texture 1000 '' '' --replay "$rpl/second.rpl4_809"
replayed 3

# A replay that cannot be read again at the first end of its data (its
# second opening fails as a missing file's does) ends the game with exit
# status 1, after its box, on standard error too, and its report line.
# (--replay names the file by its whole path.)
fresh reread
reread_path=$(printf '%s' "$work/reread/$rpl/miss.rpl4_809" | tr / '\\')
reread_status=0
PLAYER_FAIL_OPEN="2 $reread_path" play_in reread "$player" --headless \
  --frames 900 --replay "$rpl/miss.rpl4_809" || reread_status=$?
[ "$reread_status" = 1 ] || fail "a replay not read again: exit status $reread_status"
grep -q 'リプレイファイルを読み込めませんでした。' "$work/reread.err" ||
  fail "a replay not read again: no box: $(head -c 600 "$work/reread.err")"
grep -aq '^Replay .*rpl4.miss.rpl4_809 : damaged; it is not played' \
  "$work/reread/Report_Game.txt" || fail "a replay not read again: no report line"
exit $failed

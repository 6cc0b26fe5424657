#!/bin/sh
# The demo's story played from its title (story_run.keys): a new game,
# demo-1 started by itself on the world map and demo-2 after it, a save
# from the map menu, auto-save switched on, a walk to the meadow (its stage
# menu opens by itself once demo-1's clear has opened the ford), the
# meadow cleared, a walk up to the ridge (opened by the meadow's clear) and
# the ridge cleared, a walk down to the boss (opened by the ridge's clear),
# the boss beaten and the star it drops taken, each auto-saved, back to
# the title and continued from the slot.  Two runs print the same trace
# and write the same save file; the scenes follow in the expected order;
# the slot holds the clears.
# The story once more in palette mode follows the same scenes and saves
# the same slot.  A third run plays challenge 1 (the meadow) from the title's challenge
# item: Challenge.dat records the clear and the next stage reached, and
# the name entered at the result is in the stage's ranking file.  A
# fourth opens the option page: music off, the volume one step up and a new
# name (the dialog's scripted answer) land in Option.dat.  The challenge
# and option runs are each played twice and print and write the same.
# Five frames of the story, in both modes, are kept as golden pictures.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")
check=$(absolute "$4")
keys=$here/story_run.keys
golden=$here/golden

# Presented frames kept as golden pictures, each with the region kept:
# the guide's message box in demo-2, the first rows of the map menu's save
# list, the world map around the boss's stage menu, the boss fight
# half-way and the first rows of the title's continue list.
story_frames="message=1560 save=2400 map=4440 boss=5300 continue=6487"
story_regions="message=150,216,340,48 save=150,156,330,40 map=230,195,150,100 \
boss=200,300,320,116 continue=160,156,320,40"
dumps() {
  for frame in $story_frames; do
    printf ' --dump-frame %s %s' "${frame#*=}" "$work/$1-${frame%=*}.bmp"
  done
}
story() {
  fresh "$1"
  play_in "$1" "$player" --headless --frames 6700 --trace --input "$keys" $(dumps "$1")
}
twice story story
slot=user_data/story/Story01.dat
[ -f "$work/story/$slot" ] || fail "nothing was saved in slot 1"
cmp -s "$work/story/$slot" "$work/story.again/$slot" || fail "two runs saved different slots"

# The scenes and their steps in order (kind, step), each once per visit:
# title; map; demo-1 and demo-2; map; map menu (save, auto-save, resume);
# map and its stage menu; the meadow; the same for the ridge and the boss;
# map; map menu to the title; title (its continue list); map.
expected="0 0;0 1;0 3;1 -;1 0;1 3;4 -;4 0;4 1;4 2;4 4;4 7;4 -1;4 0;4 1;4 2;4 4;4 7;\
1 -;1 0;1 1;1 3;2 -;2 0;2 1;2 2;2 1;2 3;2 1;2 4;2 6;\
1 -;1 0;1 1;1 2;1 3;4 -;4 0;4 1;4 2;4 4;4 7;1 -;1 0;1 1;1 2;1 3;4 -;4 0;4 1;4 2;4 4;4 7;\
1 -;1 0;1 1;1 2;1 3;4 -;4 0;4 1;4 2;4 4;4 7;1 -;1 0;1 1;1 3;\
2 -;2 0;2 1;2 5;2 6;0 -;0 0;0 1;0 2;0 3;1 -;1 0;1 1;"
same_steps "$work/story.out" "$expected" "scenes and steps"

# The slot auto-saved after the boss: stage flags 1 (demo-1), 3 (the
# meadow), 4 (the ridge) and 5 (the boss) set, auto-save on, the walker on
# the boss's cell.
(cd "$work/story" && "$data_dump" --project . print Story "$slot") >"$work/slot.json"
grep -q '"vStageFlags": \[1, 1, 0, 1, 1, 1, 0,' "$work/slot.json" || fail "the slot lacks the clears: $(grep vStageFlags "$work/slot.json" | cut -c1-60)"
grep -q '"bAutoSave": 1,' "$work/slot.json" || fail "auto-save is not on in the slot"
grep -q '"nMapX": 16,' "$work/slot.json" && grep -q '"nMapY": 11,' "$work/slot.json" ||
  fail "the slot is not on the boss's cell"

# The same story in palette mode (surface mode full screen at 8 bits, by
# the project's colour mode): its fades take frames of their own, so its
# trace is its own, but the scenes follow in the same order and the slot
# saved is the same file.
fresh eight
printf 'Direct3D=0\nWindowMode=0\nBpp=0\nExit\n' >"$work/eight/System.ini"
play_in eight "$player" --headless --frames 6700 --trace --input "$keys" $(dumps eight)
grep -q '^Bpp : 8' "$work/eight/Report_Game.txt" || fail "the palette-mode run is not at 8 bits"
same_steps "$work/eight.out" "$expected" "palette mode, scenes and steps"
cmp -s "$work/story/$slot" "$work/eight/$slot" || fail "palette mode saved another slot"

# The kept frames against their golden pictures and hashes
# (tests/shell/golden/story_*; PLAYER_UPDATE_GOLDEN=1 writes them again).
for region in $story_regions; do
  name=${region%=*}
  rect=${region#*=}
  cmp -s "$work/story-$name.bmp" "$work/story.again-$name.bmp" ||
    fail "two runs drew the $name frame differently"
  (cd "$work" && "$check" golden "story-$name.bmp" "$golden" "story_texture_$name" "$rect") ||
    failed=1
  (cd "$work" && "$check" golden "eight-$name.bmp" "$golden" "story_palette_$name" "$rect") ||
    failed=1
done

# Challenge: the first stage of the list to its star and into the rankings
# (challenge_run.keys; the name asked is the test's answer).
challenge() {
  fresh "$1"
  play_in "$1" env PLAYER_BOX_ANSWERS=text:CHA "$player" --headless --frames 900 --trace \
    --input "$here/challenge_run.keys"
}
twice challenge challenge
for file in Challenge.dat c01.rkg; do
  cmp -s "$work/challenge/user_data/challenge/$file" \
    "$work/challenge.again/user_data/challenge/$file" ||
    fail "two challenge runs wrote different $file"
done
expected="0 0;0 1;0 3;3 -;3 0;3 1;3 2;4 -;4 0;4 1;4 2;4 4;4 7;3 -;3 0;3 1;"
same_steps "$work/challenge.out" "$expected" challenge
(cd "$work/challenge" && "$data_dump" --project . print Challenge user_data/challenge/Challenge.dat) \
  >"$work/challenge.json"
grep -q CHA "$work/challenge/user_data/challenge/c01.rkg" || fail "the name is not in c01.rkg"
tr -d ' \n' <"$work/challenge.json" | grep -q '"nChallengeProgress":2,' ||
  fail "challenge 2 is not reached"
tr -d ' \n' <"$work/challenge.json" | grep -q '"vChallenge":\[{"bCleared":1,"nBest":0},{"bCleared":0,' ||
  fail "challenge 1 is not recorded as cleared: $(grep -A8 vChallenge "$work/challenge.json" | tr -d ' \n')"

# Options: five rows down from new game; music (row 1) down to off, the
# volume (row 2) one up, the name (row 4) through the dialog, back (row 5).
{ option_keys; cat <<KEYS
5
1 z
5
1 down
5
1 down
5
1 z
30
1 down
5
1 z
60
KEYS
} >"$work/option.keys"
option() {
  fresh "$1"
  play_in "$1" env PLAYER_BOX_ANSWERS=text:XYZ "$player" --headless --frames 400 --trace \
    --input "$work/option.keys"
}
twice option option
cmp -s "$work/option/user_data/Option.dat" "$work/option.again/user_data/Option.dat" ||
  fail "two option runs wrote different Option.dat"
expected="0 0;0 1;0 3;5 -;5 0;5 1;5 2;0 -;0 0;0 1;"
same_steps "$work/option.out" "$expected" options
options_hold option '"bBgm": 0,' '"nSeVolume": 8,' '"strRankingName": "XYZ"'
exit $failed

#!/bin/sh
# The files the player keeps for the user, damaged, met where the user
# meets them, in one run of the demo: Boot.dat (one field too many, with
# System.ini asking for the start-up dialog), Window.dat (one string too
# many) and Option.dat (one field too many) at start-up; the title's
# challenge item with Challenge.dat (one field too many) and the first
# row's ranking c01.rkg (one string too many); then the continue list with
# slot 2 (version word 0) between the good slots 1 and 3 (four bytes after
# its record, named once): slot 2 refused, slot 3 continued on the world
# map; slot 4 is a 1 GiB file (with a hole),
# refused by its size.  The game is not closed, each damaged file gets one
# line of the run report, and every damaged file the user did not save
# into is left as it was; Boot.dat holds the dialog's choice.  data_dump
# refuses the same files as damaged.  The good files come from data_dump's
# own defaults; the damage is laid in byte by byte.  Then three short
# starts, each of which must end within a minute: a pipe in place of
# System.ini; a pipe as Option.dat and a 1 GiB Window.dat; a 1 GiB
# Option.dat and a pipe as Window.dat.  A pipe reads as a missing file, a
# huge file as a damaged one, named in the report.  Last, the title's
# challenge list with a ranking above its limit.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")

# FILE written as OUT with one field more than its COUNT int32 fields: the
# field count one up and four bytes after the fields.
surplus_field() {
  { head -c 4 "$1"; i32 $(($3 + 1)); tail -c +9 "$1" | head -c $(($3 * 4)); i32 0
    tail -c +$((9 + $3 * 4)) "$1"; } >"$2"
}

mkdir "$work/defaults"
"$data_dump" write-defaults "$work/defaults" >/dev/null
good=$work/defaults/user_data
fresh game
user=$work/game/user_data
mkdir -p "$user/story" "$user/challenge"
sed -i 's/^Direct3D=.*/Direct3D=2/' "$work/game/System.ini"
surplus_field "$good/Boot.dat" "$user/Boot.dat" 2
surplus_field "$good/Option.dat" "$user/Option.dat" 4
# Window.dat's five fields and no string, then one string "x".
{ head -c 28 "$good/Window.dat"; i32 1; i32 2; printf 'x\000'; } >"$user/Window.dat"
surplus_field "$good/challenge/Challenge.dat" "$user/challenge/Challenge.dat" 35
# A ranking with no lists (each kind at its defaults) but one string in its
# base block, which registers none.
{ i32 809; i32 0; i32 1; i32 2; printf 'x\000'; i32 0; } >"$user/challenge/c01.rkg"
cp "$good/challenge/Challenge.dat" "$user/story/Story01.dat"
{ i32 0; tail -c +5 "$good/challenge/Challenge.dat"; } >"$user/story/Story02.dat"
# Slot 3 with four bytes after its record: read by the list and again
# when continued, the bytes told once.
{ cat "$good/challenge/Challenge.dat"; i32 7; } >"$user/story/Story03.dat"
cp -r "$user" "$work/before"
truncate -s 1G "$user/story/Story04.dat"

# data_dump: each damaged file refused, with the reason.
for file in Boot:Boot.dat Option:Option.dat Window:Window.dat \
  Challenge:challenge/Challenge.dat Story:story/Story02.dat; do
  status=0
  (cd "$work/game" && "$data_dump" print "${file%%:*}" "user_data/${file#*:}") \
    >/dev/null 2>"$work/dump.err" || status=$?
  [ "$status" -eq 1 ] && grep -q "cannot be loaded as ${file%%:*} (damaged)" "$work/dump.err" ||
    fail "data_dump ${file#*:}: status $status, $(cat "$work/dump.err")"
done

# The title's challenge item, the list (the cursor on c01), back to the
# title (its cursor stays on the challenge item), continue: slot 2 is
# refused, slot 3 is continued.
{ title_item 2 5; cat <<KEYS
60
1 x
100
1 up
5
1 z
30
1 down
5
1 z
20
1 down
5
1 z
100
KEYS
} >"$work/damaged.keys"
status=0
play_in game timeout 60 "$player" --headless --frames 420 --trace --input "$work/damaged.keys" ||
  status=$?
[ "$status" -eq 0 ] || fail "the run ended with status $status: $(cat "$work/game.err")"
grep -q '^\[box\]' "$work/game.err" && fail "a box was shown: $(grep '^\[box\]' "$work/game.err")"
grep -q '^\[dialog\] Demo: ' "$work/game.err" || fail "no start-up dialog with Boot.dat damaged"
expected="0 0;0 1;0 3;3 -;3 0;3 1;3 2;0 -;0 0;0 1;0 2;0 3;1 -;1 0;1 1;"
same_steps "$work/game.out" "$expected" "scenes and steps"
# The press on slot 2 (frame 233) left the continue list open: slot 3's
# press (frame 260) ended it.
grep -q '^frame=255 kind=0 step=2 ' "$work/game.out" || fail "slot 2 was continued"

report=$work/game/Report_Game.txt
for file in Boot.dat Window.dat Option.dat; do
  [ "$(grep -c "^Settings user_data.$file : " "$report")" -eq 1 ] &&
    grep -q "^Settings user_data.$file : damaged; the defaults are used" "$report" ||
    fail "the report does not name $file once: $(grep '^Settings' "$report" | tr '\n' ';')"
done
# The story slots, Challenge.dat and the ranking, each named once.
tr -d '\r' <"$report" | tr '\\' / >"$work/report.txt"
report_names() {
  [ "$(grep -c "^$1 user_data/$2 : " "$work/report.txt")" -eq 1 ] &&
    grep -qx "$1 user_data/$2 : $3" "$work/report.txt" ||
    fail "the report does not name $2 once as $3: $(grep "$2" "$work/report.txt" | tr '\n' ';')"
}
report_names "Save data" story/Story02.dat 'damaged; the slot is shown empty'
report_names "Save data" story/Story04.dat \
  'damaged (1073741824 bytes, above the limit of 33554432); the slot is shown empty'
report_names "Save data" challenge/Challenge.dat 'damaged; the challenge starts afresh'
report_names Ranking challenge/c01.rkg 'damaged; an empty ranking is used'
report_names "Save data" story/Story03.dat '4 bytes after the record are ignored'
[ "$(grep -c '^Save data\|^Ranking' "$work/report.txt")" -eq 5 ] ||
  fail "the report names other saves: $(grep '^Save data\|^Ranking' "$work/report.txt" | tr '\n' ';')"
for file in Option.dat Window.dat challenge/Challenge.dat challenge/c01.rkg story/Story01.dat \
  story/Story02.dat story/Story03.dat; do
  cmp -s "$user/$file" "$work/before/$file" || fail "$file was written over"
done
[ "$(stat -c %s "$user/story/Story04.dat")" -eq 1073741824 ] || fail "Story04.dat was written over"
[ "$(od -An -tx1 "$user/Boot.dat" | tr -d ' \n')" = 2903000002000000010000000000000000000000 ] ||
  fail "Boot.dat does not hold the dialog's choice: $(od -An -tx1 "$user/Boot.dat" | tr -d ' \n')"

# Pipes and huge files at start-up: NAME, then each FILE=KIND ("pipe" or
# "huge") put under the game folder.  The start ends, and the run report
# names each huge file as too large.
start_with() {
  fresh "$1"
  start_with_name=$1
  start_with_report=$work/$1/Report_Game.txt
  shift
  sed -i 's/^Direct3D=.*/Direct3D=1/' "$work/$start_with_name/System.ini"
  for start_with_file in "$@"; do
    start_with_path=$work/$start_with_name/${start_with_file%=*}
    mkdir -p "$(dirname "$start_with_path")"
    rm -f "$start_with_path"
    case ${start_with_file#*=} in
      pipe) mkfifo "$start_with_path" ;;
      huge) truncate -s 1G "$start_with_path" ;;
    esac
  done
  status=0
  play_in "$start_with_name" timeout 60 "$player" --headless --frames 2 || status=$?
  [ "$status" -eq 0 ] ||
    fail "$start_with_name: the start ended with status $status: $(cat "$work/$start_with_name.err")"
  for start_with_file in "$@"; do
    [ "${start_with_file#*=}" = huge ] || continue
    start_with_base=$(basename "${start_with_file%=*}")
    start_with_why="damaged (1073741824 bytes, above the limit of 65536); the defaults are used"
    grep -q "^Settings user_data.$start_with_base : $start_with_why" "$start_with_report" ||
      fail "$start_with_name: $start_with_base not named as too large: $(grep '^Settings' \
        "$start_with_report" | tr '\n' ';')"
  done
}
start_with ini_pipe System.ini=pipe
start_with option_pipe user_data/Option.dat=pipe user_data/Window.dat=huge
start_with option_huge user_data/Option.dat=huge user_data/Window.dat=pipe

# A ranking above its limit of 32 MiB (a file with a hole) where the title's
# challenge list reads it: the list shows an empty ranking, the report
# names its size, and the file is left as it was.
fresh ranking_huge
mkdir -p "$work/ranking_huge/user_data/challenge"
truncate -s 33M "$work/ranking_huge/user_data/challenge/c01.rkg"
{ title_item 2 5; echo 60; } >"$work/ranking_huge.keys"
status=0
play_in ranking_huge timeout 60 "$player" --headless --frames 200 \
  --input "$work/ranking_huge.keys" || status=$?
[ "$status" -eq 0 ] || fail "a huge ranking: status $status: $(cat "$work/ranking_huge.err")"
why='damaged (34603008 bytes, above the limit of 33554432); an empty ranking is used'
tr -d '\r' <"$work/ranking_huge/Report_Game.txt" | tr '\\' / |
  grep -qxF "Ranking user_data/challenge/c01.rkg : $why" ||
  fail "the huge ranking is not named: $(grep -a '^Ranking' "$work/ranking_huge/Report_Game.txt")"
[ "$(stat -c %s "$work/ranking_huge/user_data/challenge/c01.rkg")" -eq 34603008 ] ||
  fail "the huge ranking was written over"
exit $failed

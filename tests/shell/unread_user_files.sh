#!/bin/sh
# The files the player keeps for the user, whole on the disk but not read
# for a cause outside them: the test switches PLAYER_FAIL_READ='1 PATH'
# (an input/output error) and PLAYER_FAIL_READ_MEMORY='1 PATH' (the memory
# run out) fail the first read of PATH in a run.  Three runs of the demo
# that save each such file: the challenge to its ranking (Challenge.dat
# and c01.rkg), the option page (Option.dat, and Window.dat at the close),
# the start-up dialog and a story slot saved from the map menu (Boot.dat,
# Story02.dat).  Each file is named in the run report as not read, with
# why; the player goes on without it as it does without a damaged one;
# its save is refused, told once on standard error and once in the run
# report as a failed save is, with the box a failed save shows (the
# slot's); the file stays byte for byte.  Last, once without a switch: a
# valid ranking of 32 MiB read by the challenge under a memory limit that
# cannot hold it (skipped where no such limit can be set).
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")
. "$here/old_user_files.sh"

# RUN NAME MEMORY DISK ANSWERS OPTIONS...: NAME's run on a copy of the demo
# with the old files, the first read of user_data/MEMORY failed for want
# of memory and that of user_data/DISK by an input/output error; with
# `ask` set, System.ini has the start-up dialog ask.
ask=
run() {
  name=$1
  memory=$2
  disk=$3
  answers=$4
  shift 4
  with_old "$name"
  [ -z "$ask" ] || sed -i 's/^Direct3D=.*/Direct3D=2/' "$work/$name/System.ini"
  status=0
  play_in "$name" env PLAYER_BOX_ANSWERS="$answers" \
    PLAYER_FAIL_READ_MEMORY="1 user_data\\$(echo "$memory" | tr / '\\')" \
    PLAYER_FAIL_READ="1 user_data\\$(echo "$disk" | tr / '\\')" \
    "$player" --headless "$@" || status=$?
  [ "$status" -eq 0 ] || fail "$name: status $status: $(one_line "$work/$name.err")"
  tr -d '\r' <"$work/$name/Report_Game.txt" | tr '\\' / >"$work/$name.report"
  tr '\\' / <"$work/$name.err" >"$work/$name.lines"
}

# NAME FILE LABEL WHY INSTEAD: FILE (under user_data) of NAME's run named
# as not read for WHY, its save told once on standard error and once in
# the report, and the file as it was.
kept() {
  path=user_data/$2
  grep -qxF "$3 $path : not read: $4; $5" "$work/$1.report" ||
    fail "$1: $2 not named as not read: $(grep -a "$2" "$work/$1.report" | one_line)"
  line="Save $path : not written (it was not read: $4)"
  [ "$(grep -cxF "$line" "$work/$1.lines")" -eq 1 ] &&
    [ "$(grep -cxF "$line" "$work/$1.report")" -eq 1 ] ||
    fail "$1: the save of $2 not told once in each: $(grep -a "$2" "$work/$1.lines" \
      "$work/$1.report" | one_line)"
  cmp -s "$work/$1/user_data/$2" "$old/$2" || fail "$1: $2 was written over"
}

run challenge challenge/c01.rkg challenge/Challenge.dat text:CHA --frames 900 \
  --input "$here/challenge_run.keys"
grep -q -- '-> text:CHA' "$work/challenge.err" || fail "challenge: no name was asked"
kept challenge challenge/c01.rkg Ranking "out of memory" "an empty ranking is used"
kept challenge challenge/Challenge.dat "Save data" "input/output error" \
  "the challenge starts afresh"

run option Option.dat Window.dat "" --frames 400 --input "$work/option.keys"
kept option Option.dat Settings "out of memory" "the defaults are used"
kept option Window.dat Settings "input/output error" "the defaults are used"

# The start-up dialog asks (Direct3D=2) and is told not to ask again.
ask=1
run slot Boot.dat story/Story02.dat press:1004,ok --frames 400 --input "$work/slot.keys"
ask=
grep -q '^\[dialog\] Demo: ' "$work/slot.err" || fail "slot: no start-up dialog"
kept slot Boot.dat Settings "out of memory" "the defaults are used"
kept slot story/Story02.dat "Save data" "input/output error" "the slot is shown empty"
grep -qF '[box] エラー: スロット02にセーブできませんでした。' "$work/slot.err" ||
  fail "slot: no box for the slot: $(grep '^\[box\]' "$work/slot.err" | one_line)"
for name in challenge option; do
  ! grep -q '^\[box\]' "$work/$name.err" ||
    fail "$name: a box: $(grep '^\[box\]' "$work/$name.err" | one_line)"
done

# A valid ranking of 32 MiB, the limit of its kind: the five kinds' lists
# with OLD in every row, then a sixth list (kept as it is) whose one name
# takes the rest.
big_ranking() {
  big_name=$((33554432 - 4 * (4 + 5 * 4 + 100 * 6 + 4 + 5) - 1))
  { i32 2 1 0 1 4; printf 'OLD\000'; } >"$work/row"
  for big_row in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    cat "$work/row"
  done >"$work/rows"
  {
    i32 809 0 0 6
    for big_kind in 0 1 2 3 4; do
      [ "$big_kind" -eq 2 ] && i32 1 0 0 20 || i32 1 1 0 20
      cat "$work/rows"
    done
    i32 1 1 0 1 2 1 0 1 $((big_name + 1))
    head -c "$big_name" /dev/zero | tr '\000' A
    printf '\000'
  } >"$1"
}

# The challenge under a memory limit (KiB) that holds the demo's run but
# not the 32 MiB ranking as well: where no such limit can be set (the
# sanitizers' shadow memory) or the run does not fit it, this is skipped.
memory_limit=160000
fresh probe
status=0
play_in probe limited "$memory_limit" env PLAYER_BOX_ANSWERS=text:CHA "$player" --headless \
  --frames 900 --input "$here/challenge_run.keys" || status=$?
if [ "$status" -eq 0 ] && [ -f "$work/probe/user_data/challenge/c01.rkg" ]; then
  fresh limited
  mkdir -p "$work/limited/user_data/challenge"
  big_ranking "$work/big.rkg"
  [ "$(stat -c %s "$work/big.rkg")" -eq 33554432 ] || fail "the big ranking is not 32 MiB"
  cp "$work/big.rkg" "$work/limited/user_data/challenge/c01.rkg"
  cp "$work/big.rkg" "$old/challenge/c01.rkg"
  play_in limited limited "$memory_limit" env PLAYER_BOX_ANSWERS=text:CHA "$player" --headless \
    --frames 900 --input "$here/challenge_run.keys" || status=$?
  [ "$status" -eq 0 ] || fail "limited: status $status: $(one_line "$work/limited.err")"
  tr -d '\r' <"$work/limited/Report_Game.txt" | tr '\\' / >"$work/limited.report"
  tr '\\' / <"$work/limited.err" >"$work/limited.lines"
  kept limited challenge/c01.rkg Ranking "out of memory" "an empty ranking is used"
else
  echo "skipped: the challenge does not run under a limit of $memory_limit KiB"
fi

exit $failed

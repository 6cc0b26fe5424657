#!/bin/sh
# Every save the player makes, failed where the user meets it: once by a
# folder in the file's place and once by a full disk (PLAYER_FAIL_SYNC='1
# *': each file's first save that reaches the disk fails at its sync with
# ENOSPC).  The saves: the start-up dialog's Boot.dat, the challenge's
# Challenge.dat and its ranking c01.rkg, the window's place (Window.dat, at
# every close), the option page's Option.dat, a story slot saved from the
# map menu, a replay saved with F1 and one saved with --save-replay.  Each
# failed save is told on standard error and in the run report, the same
# line once in each, naming the file and why; only the slot and the F1
# replay show a box, as they do for any failed save; each run ends with
# status 0.  A folder in a file's place stays; with the full disk every old
# file stays as it was, and the next start reads it.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")
. "$here/old_user_files.sh"

saved=demo__2000__01_01__00_00.rpl4_809

# Among the old files, the replay of another stage, saved by the seed.
play_in seed "$player" --headless --frames 200 --save-replay "$work/seed.rpl4_809" \
  data/stg4/demo-2.stg4_809
mkdir -p "$old/rpl4"
cp "$work/seed.rpl4_809" "$old/rpl4/$saved"
cp "$work/seed.rpl4_809" "$work/old.rpl4_809"

# Keys (the start-up dialog asks first, and is told not to ask again,
# which the old Boot.dat does not say): the challenge to its ranking, the
# option page and the slot (old_user_files.sh); free play of demo-1, F1
# after 60 frames of play (the replay saved under the name proposed).
printf '%s\n' 10 '1 down' 1 '1 down' 1 '1 down' '1 z' 99 '60 right' '1 f1' 60 >"$work/replay.keys"

# CASE WAY: the saves of each run (files under user_data, or R: the
# --save-replay file, @R in the options, typed there relative to the
# game's folder), its box answers and its options.
case_of() {
  case $1 in
    challenge) files="Boot.dat Window.dat challenge/Challenge.dat challenge/c01.rkg"
      answers=press:1004,ok,text:CHA
      options="--frames 900 --input $here/challenge_run.keys" ;;
    option) files="Boot.dat Window.dat Option.dat"
      answers=press:1004,ok
      options="--frames 400 --input $work/option.keys" ;;
    slot) files="Boot.dat Window.dat story/Story02.dat"
      answers=press:1004,ok
      options="--frames 400 --input $work/slot.keys" ;;
    # The save dialog refuses the name of a folder with its own box (and
    # is cancelled then): no save is made.  An old file is written over
    # when the user says yes.
    replay) files="Boot.dat Window.dat rpl4/$saved"
      answers="press:1004,ok,file:demo-1.stg4_809,file:$saved,yes"
      if [ "$2" = folder ]; then
        files="Boot.dat Window.dat"
        answers="press:1004,ok,file:demo-1.stg4_809,file:$saved,ok,cancel"
        rm "$work/replay-folder/user_data/rpl4/$saved"
        mkdir "$work/replay-folder/user_data/rpl4/$saved"
        : >"$work/replay-folder/user_data/rpl4/$saved/kept"
      fi
      options="--frames 300 --input $work/replay.keys" ;;
    save-replay) files="Boot.dat Window.dat R"
      answers=press:1004,ok
      options="--frames 200 --save-replay @R data/stg4/demo-1.stg4_809" ;;
  esac
}

# Where FILE of the game NAME is.
where() {
  if [ "$2" = R ]; then echo "$work/$1.rpl4_809"; else echo "$work/$1/user_data/$2"; fi
}

# RUN WAY: RUN's keys on a copy of the demo with the old files and
# Direct3D=2 (the start-up dialog asks); WAY "folder" puts a folder (with
# a file in it) in place of every file the run saves, "full" fails each
# file's first save at its sync.
run() {
  name=$1-$2
  with_old "$name"
  case_of "$1" "$2"
  cp "$work/old.rpl4_809" "$work/$name.rpl4_809"
  sed -i 's/^Direct3D=.*/Direct3D=2/' "$work/$name/System.ini"
  fail_sync=
  for file in $files; do
    path=$(where "$name" "$file")
    if [ "$2" = folder ]; then
      rm -f "$path"
      mkdir -p "$path"
      : >"$path/kept"
    else
      fail_sync='1 *'
    fi
  done
  status=0
  # A replay the command line asked for that is not saved fails the run.
  [ "$1" = save-replay ] && expected=1 || expected=0
  play_in "$name" env PLAYER_BOX_ANSWERS="$answers" PLAYER_FAIL_SYNC="$fail_sync" "$player" \
    --headless $(echo "$options" | sed "s|@R|../$name.rpl4_809|") || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: status $status: $(one_line "$work/$name.err")"
  # The same lines on standard error and in the run report, one for each
  # save, each naming its file and why (the --save-replay file as typed).
  grep '^Save .* : not written (' "$work/$name.err" >"$work/$name.lines" || true
  tr -d '\r' <"$work/$name/Report_Game.txt" | grep '^Save .* : not written (' >"$work/$name.report" || true
  cmp -s "$work/$name.lines" "$work/$name.report" ||
    fail "$name: standard error and the report tell other saves: $(one_line "$work/$name.lines" \
      "$work/$name.report")"
  [ "$2" = folder ] && why="is a folder" || why="no space left on the disk"
  for file in $files; do
    if [ "$file" = R ]; then
      shown=../$name.rpl4_809
    else
      shown="user_data\\$(echo "$file" | tr / '\\')"
    fi
    grep -qxF "Save $shown : not written ($why)" "$work/$name.lines" ||
      fail "$name: $file not told: $(one_line "$work/$name.lines")"
    path=$(where "$name" "$file")
    if [ "$2" = folder ]; then
      [ -f "$path/kept" ] || fail "$name: the folder in place of $file is gone"
    elif [ "$file" = R ]; then
      cmp -s "$path" "$work/old.rpl4_809" || fail "$name: the old replay was written over"
    else
      cmp -s "$path" "$old/$file" || fail "$name: the old $file was written over"
    fi
  done
  other=$(grep -v -e "not written (is a folder)" -e "not written (no space left on the disk)" \
    "$work/$name.lines" || true)
  [ -z "$other" ] || fail "$name: saves told otherwise: $(printf "%s\n" "$other" | one_line)"
}

for way in folder full; do
  for case in challenge option slot replay save-replay; do
    run "$case" "$way"
  done
done

# The boxes shown are the ones shown for any failed save: the slot's and
# the replay's, and none elsewhere.
for way in folder full; do
  grep -qF '[box] エラー: スロット02にセーブできませんでした。' "$work/slot-$way.err" ||
    fail "slot-$way: no box for the slot: $(grep '^\[box\]' "$work/slot-$way.err")"
  for case in challenge option save-replay; do
    ! grep -q '^\[box\]' "$work/$case-$way.err" ||
      fail "$case-$way: a box: $(grep '^\[box\]' "$work/$case-$way.err")"
  done
done
grep -q '^\[box\] エラー: ' "$work/replay-full.err" || fail "replay-full: no box for the replay"
grep -qF 'このファイル名では保存できません。' "$work/replay-folder.err" ||
  fail "replay-folder: the folder's name was not refused"

# After the full disk, the next start reads every old file: no settings
# file is named damaged, and data_dump reads each as it was.
play_in challenge-full "$player" --headless --frames 2
! grep -a -e ' : damaged' -e ' : not written (' "$work/challenge-full/Report_Game.txt" ||
  fail "the next start: $(grep -a -e ' : damaged' -e ' : not written (' \
    "$work/challenge-full/Report_Game.txt" | one_line)"
for file in Boot:Boot.dat Option:Option.dat Window:Window.dat Challenge:challenge/Challenge.dat \
  Story:story/Story02.dat; do
  (cd "$work/slot-full" && "$data_dump" print "${file%%:*}" "user_data/${file#*:}") \
    >/dev/null 2>"$work/dump.err" || fail "data_dump ${file#*:}: $(cat "$work/dump.err")"
done
exit $failed

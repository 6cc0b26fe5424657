# Sourced by the end-to-end runs that keep the user's old files through a
# save that fails or is refused (tests/shell/failed_saves.sh,
# unread_user_files.sh), after demo_runs.sh and after they set `here` and
# `data_dump`.  Plays the challenge to its ranking once, named OLD, in
# $work/seed, and writes:
#   $work/old         the old files every run starts with, each unlike
#                     what a run saves: the defaults of data_dump, slots 1
#                     and 2 copies of the challenge record, the ranking of
#                     the seed's challenge (`old` names the folder)
#   $work/option.keys the option page, music off, back to the title
#   $work/slot.keys   continue slot 1 and save to slot 2 from the map menu
#                     (the confirmation's first row saves)
# Then:
#   with_old NAME     a fresh copy of the demo game in $work/NAME with a
#                     copy of the old files as its user_data
#   one_line FILE...  FILE... (or standard input) on one line, its
#                     backslashes as slashes
mkdir "$work/defaults"
"$data_dump" write-defaults "$work/defaults" >/dev/null
fresh seed
play_in seed env PLAYER_BOX_ANSWERS=text:OLD "$player" --headless --frames 900 \
  --input "$here/challenge_run.keys"
old=$work/old
cp -r "$work/defaults/user_data" "$old"
mkdir -p "$old/story"
cp "$old/challenge/Challenge.dat" "$old/story/Story01.dat"
cp "$old/challenge/Challenge.dat" "$old/story/Story02.dat"
cp "$work/seed/user_data/challenge/c01.rkg" "$old/challenge/c01.rkg"

{ option_keys; printf '%s\n' 5 '1 z' 5 '1 down' 5 '1 down' 5 '1 z' 30 '1 down' 5 '1 z' 60; } \
  >"$work/option.keys"
printf '%s\n' 15 '1 down' 5 '1 z' 30 '1 z' 100 '1 x' 40 '1 z' 30 '1 down' 5 '1 z' 20 '1 up' \
  5 '1 z' 60 >"$work/slot.keys"

with_old() {
  fresh "$1"
  rm -rf "$work/$1/user_data"
  cp -r "$old" "$work/$1/user_data"
}

one_line() {
  cat "$@" | tr '\\\n' '/;'
}

# Sourced by the end-to-end runs of the demo (tests/shell/game_run.sh,
# story_run.sh and others, tests/tools/boss_run.sh and gallery_run.sh),
# after lib.sh and after they set `player` and `make_demo` to the programs
# given them.  Makes both paths absolute, makes a scratch folder `work`
# (removed at exit) and writes the demo game to $work/demo.  Then:
#   fail MESSAGE      prints MESSAGE and marks the run failed: the script
#                     ends with `exit $failed`
#   fresh NAME        a fresh copy of the demo game in $work/NAME
#   play_in NAME COMMAND...
#                     runs COMMAND in $work/NAME, its output in
#                     $work/NAME.out and $work/NAME.err
#   twice RUN NAME    calls `RUN NAME` and `RUN NAME.again`, each of which
#                     writes $work/<its name>.out, and fails when the two
#                     printed different lines
#   direct NAME STAGE KEYS FRAMES
#                     starts the demo's data/stg4/STAGE directly and plays
#                     it FRAMES frames under KEYS, its trace in
#                     $work/NAME.out; fails when it writes to stderr
#   same_steps TRACE EXPECTED WHAT [COUNT]
#                     fails ("WHAT: " and the steps seen) unless the scenes
#                     and steps of TRACE (lib.sh's `steps`), or their first
#                     COUNT, are EXPECTED
#   title_item ROWS WAIT
#                     the keys that wait for the title's menu, go ROWS rows
#                     down from new game, WAIT frames after each, and press
#                     the item
#   option_keys       the keys that open the option page (the item five
#                     rows down), switch music (row 1) off and press up on
#                     the volume (row 2): the last key, the page still on
#                     the volume
#   options_hold NAME TEXT...
#                     prints the Option.dat of $work/NAME with $data_dump
#                     (to $work/NAME.json) and fails for each TEXT it lacks
player=$(absolute "$player")
make_demo=$(absolute "$make_demo")
scratch
"$make_demo" "$work/demo" >/dev/null

failed=0
fail() {
  echo "$1"
  failed=1
}

fresh() {
  rm -rf "$work/$1"
  cp -r "$work/demo" "$work/$1"
}

play_in() {
  play_in_name=$1
  shift
  (cd "$work/$play_in_name" && "$@" >"$work/$play_in_name.out" 2>"$work/$play_in_name.err")
}

twice() {
  "$1" "$2"
  "$1" "$2.again"
  cmp -s "$work/$2.out" "$work/$2.again.out" || fail "two $2 runs printed different lines"
}

direct() {
  (cd "$work/demo" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1 \
    "$player" --project "$work/demo" --headless --frames "$4" --trace --input "$3" \
    "data/stg4/$2" >"$work/$1.out" 2>"$work/$1.err")
  [ ! -s "$work/$1.err" ] || fail "$1 wrote to stderr: $(cat "$work/$1.err")"
}

same_steps() {
  same_steps_seen=$(steps "$1")
  if [ $# -gt 3 ]; then
    same_steps_seen=$(printf '%s' "$same_steps_seen" | tr ';' '\n' | head -n "$4" | tr '\n' ';')
  fi
  [ "$same_steps_seen" = "$2" ] || fail "$3: $same_steps_seen"
}

title_item() {
  echo 15
  title_item_row=0
  while [ "$title_item_row" -lt "$1" ]; do
    printf '1 down\n%s\n' "$2"
    title_item_row=$((title_item_row + 1))
  done
  echo '1 z'
}

option_keys() {
  title_item 5 3
  printf '%s\n' 40 '1 down' 5 '1 z' 5 '1 up' 5 '1 z' 5 '1 down' 5 '1 z' 5 '1 up'
}

options_hold() {
  options_hold_name=$1
  shift
  (cd "$work/$options_hold_name" && "$data_dump" --project . print Option user_data/Option.dat) \
    >"$work/$options_hold_name.json"
  for options_hold_text in "$@"; do
    grep -qF "$options_hold_text" "$work/$options_hold_name.json" ||
      fail "Option.dat lacks $options_hold_text: $(tr -d '\n' <"$work/$options_hold_name.json")"
  done
}

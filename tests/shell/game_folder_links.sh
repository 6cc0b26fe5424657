#!/bin/sh
# Links in the game folder, as an archive unpacked over a game can bring
# them.  The run report is never written through a link in its place: the
# start replaces the link with the report, and what the link led to (a file
# the game reads, a story slot, a file outside the game folder, a folder,
# nothing, the link itself) stays as it was, byte for byte.  A link loop is
# named as one, with the short path that meets it.  Nor is the lock file.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
"$player" --headless --frames 2 --project "$work/demo" >/dev/null 2>&1
mkdir -p "$work/demo/user_data/story"
printf 'a slot of the story' >"$work/demo/user_data/story/Story01.dat"

# Every file of the game folder but the report, with its bytes' sum and
# where a link leads; and the file outside.
sums() {
  (cd "$work/p" && find . -path ./Report_Game.txt -prune -o -type l -printf '%p -> %l\n' \
    -o -type f -exec md5sum {} + | sort)
  md5sum <"$work/outside.txt"
}

# symbolic (s) or hard (h) | where the link leads, from the game folder
while IFS='|' read -r kind target; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  echo "outside the game" >"$work/outside.txt"
  rm "$work/p/Report_Game.txt"
  case $kind in
    s) ln -s "$target" "$work/p/Report_Game.txt" ;;
    h) ln "$work/p/$target" "$work/p/Report_Game.txt" ;;
  esac
  sums >"$work/before"
  case="a report linked ($kind) to $target"
  "$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err" ||
    { echo "$case: exit $?"; cat "$work/err"; exit 1; }
  sums | diff "$work/before" - || { echo "$case: written through"; exit 1; }
  if [ -L "$work/p/Report_Game.txt" ] || [ "$(stat -c %h "$work/p/Report_Game.txt")" != 1 ]; then
    echo "$case: the link is still there"; exit 1
  fi
  head -c 15 "$work/p/Report_Game.txt" | grep -q '^App : ver 809' ||
    { echo "$case: no report"; exit 1; }
done <<'TABLE'
s|data/System.dat
s|user_data/story/Story01.dat
s|../outside.txt
s|user_data
s|none.txt
s|Report_Game.txt
h|data/System.dat
h|user_data/story/Story01.dat
TABLE

# Demo made with (its option) | links, each PLACE>TARGET | the path the
# report names | exit status
while IFS='|' read -r option links shown status; do
  rm -rf "$work/p"
  "$make_demo" $option "$work/p" >/dev/null
  for link in $links; do
    rm -f "$work/p/${link%%>*}"
    ln -s "${link#*>}" "$work/p/${link%%>*}"
  done
  case="links $links"
  set +e
  "$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = "$status" ] || { echo "$case: exit $got, not $status"; cat "$work/err"; exit 1; }
  line=$(iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | tr -d '\r' | grep '^Path ' || :)
  [ "$line" = "Path $shown : refused, a link loop" ] ||
    { echo "$case: the report says"; echo "$line"; exit 1; }
done <<'TABLE'
|bmp/Title.bmp>Title.bmp|bmp\Title.bmp|1
|bmp/Title.bmp>Title2.bmp bmp/Title2.bmp>Title.bmp|bmp\Title.bmp|1
--default-folder|default/loop>.|default\loop|1
--default-folder|default/database/up>../..|default\database\up|1
TABLE

# The lock file of a start with its window (user_data\Instance.lock) is
# made anew in place of a link: the slot the link led to stays as it was.
for kind in s h; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  lock=$work/p/user_data/Instance.lock
  rm -f "$lock"
  case $kind in
    s) ln -s story/Story01.dat "$lock" ;;
    h) ln "$work/p/user_data/story/Story01.dat" "$lock" ;;
  esac
  case="a lock file linked ($kind) to a slot"
  "$player" --virtual-clock --frames 3 --project "$work/p" >"$work/out" 2>"$work/err" ||
    { echo "$case: exit $?"; cat "$work/err"; exit 1; }
  [ "$(cat "$work/p/user_data/story/Story01.dat")" = "a slot of the story" ] ||
    { echo "$case: written through"; exit 1; }
  if [ -L "$lock" ] || [ "$(stat -c %h "$lock")" != 1 ]; then
    echo "$case: the link is still there"; exit 1
  fi
done

# A game running with its window keeps a second start out whatever stands
# at its lock file's name.  What stood there before it started (a link to a
# file or a folder outside, a loop, a link to itself or to nothing, a pipe)
# was replaced by its lock file; its lock given a second name (a hard link
# beside it or outside the game folder, a copy of the folder made of hard
# links) is its lock still.  A second start asks its question and, answered
# No, ends with the running game going on; what a link led to stays as it
# was.  A folder at the name leaves no lock to be had: each start says so
# once, on standard error and in its report, and runs.
running=
at_exit 'kill -KILL $running 2>/dev/null || true'
start_running() {
  rm -f "$work/p/Report_Game.txt"
  "$player" --project "$work/p" >"$work/running.out" 2>"$work/running.err" &
  running=$!
  n=0
  until grep -aq '^Window : ' "$work/p/Report_Game.txt" 2>/dev/null; do
    n=$((n + 1))
    [ $n -le 100 ] || { echo "$case: the running game did not start"; cat "$work/running.err"; exit 1; }
    sleep 0.1
  done
}
# The second start in the folder $1 asks and takes No ("ask"), or runs
# beside the running game saying it has no lock ("unlocked").
second_start() {
  set +e
  PLAYER_BOX_ANSWERS=no "$player" --virtual-clock --frames 3 --project "$1" \
    >"$work/second.out" 2>"$work/second.err"
  got=$?
  set -e
  [ "$got" = 0 ] || { echo "$case: the second start ended with $got"; cat "$work/second.err"; exit 1; }
  asked=$(grep -c '^\[box\] 二重起動: 既に起動しています。' "$work/second.err" || :)
  case $2 in
    ask) [ "$asked" = 1 ] || { echo "$case: the second start did not ask"; cat "$work/second.err"; exit 1; } ;;
    unlocked)
      [ "$asked" = 0 ] || { echo "$case: the second start asked"; exit 1; }
      for said in "$work/second.err" "$work/running.err"; do
        [ "$(grep -c "^$nolock\$" "$said")" = 1 ] ||
          { echo "$case: no lock, not said once in $said"; cat "$said"; exit 1; }
      done
      [ "$(iconv -f CP932 -t UTF-8 "$1/Report_Game.txt" | tr -d '\r' | grep -c "^$nolock\$")" = 1 ] ||
        { echo "$case: no lock, not said in the report"; exit 1; }
      ;;
  esac
  kill -0 $running 2>/dev/null || { echo "$case: the running game ended"; exit 1; }
}
stop_running() {
  kill -KILL $running
  wait $running 2>/dev/null || :
  running=
}
nolock='Lock user_data\\Instance.lock : not taken (is a folder); a second start of this game is not kept out'
# what stands at the name | what the second start does
while IFS='|' read -r form expected; do
  rm -rf "$work/p" "$work/outside"
  cp -r "$work/demo" "$work/p"
  mkdir "$work/outside"
  echo "outside the game" >"$work/outside.txt"
  lock=$work/p/user_data/Instance.lock
  rm -f "$lock"
  case $form in
    file) ln -s "$work/outside.txt" "$lock" ;;
    folder) ln -s "$work/outside" "$lock" ;;
    loop) ln -s Instance.loop "$lock" && ln -s Instance.lock "$work/p/user_data/Instance.loop" ;;
    itself) ln -s Instance.lock "$lock" ;;
    nothing) ln -s none "$lock" ;;
    pipe) mkfifo "$lock" ;;
    a-folder) mkdir "$lock" ;;
  esac
  case="a lock file ($form) beside a running game"
  start_running
  second_start "$work/p" "$expected"
  stop_running
  [ "$(cat "$work/outside.txt")" = "outside the game" ] && [ -d "$work/outside" ] ||
    { echo "$case: what the link led to changed"; exit 1; }
done <<'TABLE'
file|ask
folder|ask
loop|ask
itself|ask
nothing|ask
pipe|ask
a-folder|unlocked
TABLE
rm -rf "$work/p" "$work/p.copy"
cp -r "$work/demo" "$work/p"
case="a running game's lock file given a second name"
start_running
lock=$work/p/user_data/Instance.lock
for name in "$work/p/user_data/Instance.lock.bak" "$work/held.lock"; do
  ln "$lock" "$name"
  case="a running game's lock file hard-linked at $name"
  second_start "$work/p" ask
  rm "$name"
done
cp -al "$work/p" "$work/p.copy"
for game in "$work/p" "$work/p.copy"; do
  case="a running game's folder copied as hard links, a start in $game"
  second_start "$game" ask
done
[ "$(stat -c %h "$lock")" = 2 ] && [ "$(cat "$lock")" = "$running" ] ||
  { echo "the running game's lock file was replaced"; exit 1; }
stop_running
echo "links in the game folder as expected"

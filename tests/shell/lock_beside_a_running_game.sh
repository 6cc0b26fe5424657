#!/bin/sh
# A game running with its window keeps a second start out whatever stands
# at its lock file's name (user_data\Instance.lock).  What stood there
# before it started (a link to a file or a folder outside, a loop, a link
# to itself or to nothing, a pipe) was replaced by its lock file; its lock given a second name (a hard link
# beside it or outside the game folder, a copy of the folder made of hard
# links) is its lock still.  A second start asks its question and, answered
# No, ends with the running game going on; what a link led to stays as it
# was.  A folder at the name leaves no lock to be had: each start says so
# once, on standard error and in its report, and runs.  A lock file its user
# may only read, in a user_data it cannot write, is locked all the same
# (the starts run as an ordinary user: as root every file can be written).
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
running=
at_exit 'kill -KILL $running 2>/dev/null || true'
start_running() {
  rm -f "$work/p/Report_Game.txt"
  $as "$player" --project "$work/p" >"$work/running.out" 2>"$work/running.err" &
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
  PLAYER_BOX_ANSWERS=no $as "$player" --virtual-clock --frames 3 --project "$1" \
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
  chmod -R u+w "$work/p" 2>/dev/null || :
  rm -rf "$work/p" "$work/outside"
  as=
  cp -r "$work/demo" "$work/p"
  mkdir "$work/outside"
  echo "outside the game" >"$work/outside.txt"
  mkdir -p "$work/p/user_data"
  lock=$work/p/user_data/Instance.lock
  case $form in
    file) ln -s "$work/outside.txt" "$lock" ;;
    folder) ln -s "$work/outside" "$lock" ;;
    loop) ln -s Instance.loop "$lock" && ln -s Instance.lock "$work/p/user_data/Instance.loop" ;;
    itself) ln -s Instance.lock "$lock" ;;
    nothing) ln -s none "$lock" ;;
    pipe) mkfifo "$lock" ;;
    a-folder) mkdir "$lock" ;;
    read-only)
      : >"$lock"
      chmod 444 "$lock"
      chmod 555 "$work/p/user_data"
      chmod 777 "$work/p"
      chmod 755 "$work"
      [ "$(id -u)" != 0 ] || as="setpriv --reuid=65534 --regid=65534 --clear-groups" ;;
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
read-only|ask
TABLE
as=
chmod -R u+w "$work/p"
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
echo "the lock keeps a second start out as expected"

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
echo "links in the game folder as expected"

#!/bin/sh
# A game folder the player cannot write.  The tests may run as root, for whom
# a folder without write permission takes writes all the same, so the folder
# is also made unwritable where the run report goes: a folder stands in its
# place.  With --user-data the game plays, its run report and the user's
# files land in that folder, and the game folder is left as it was; without
# it the run ends with a box that names the game folder and the option,
# and standard error says the same, first and alone: run with a window by an
# ordinary user (who cannot make the lock file there), nothing of the lock.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
at_exit 'chmod -R u+w "$work"'
"$make_demo" "$work/game" >/dev/null
mkdir "$work/game/Report_Game.txt"
chmod -R a-w "$work/game"
listing() { (cd "$work/game" && find . -printf '%p %s %T@\n' | sort); }
listing >"$work/before"

"$player" --headless --frames 3 --project "$work/game" --user-data "$work/u" \
  >"$work/out" 2>"$work/err" || { echo "with --user-data: exit $?"; cat "$work/err"; exit 1; }
head -c 15 "$work/u/Report_Game.txt" | grep -q '^App : ver 809'
test -d "$work/u/rpl4"
listing | diff "$work/before" - || { echo "the game folder was written"; exit 1; }

set +e
"$player" --headless --frames 3 --project "$work/game" >"$work/out" 2>"$work/err"
got=$?
set -e
if [ "$got" = 0 ]; then echo "without --user-data: exit 0"; exit 1; fi
if ! grep -qF "[box] エラー: ゲームのフォルダ「$work/game」に書き込めないため起動できません。" \
     "$work/err" || ! grep -qF -- "書き込めるフォルダを --user-data DIR で指定してください。" "$work/err"
then
  echo "without --user-data: no box naming the folder and the option"; cat "$work/err"; exit 1
fi
# Standard error says the same, not in a box's words only, as the other
# failed starts say theirs; with a window, run by an ordinary user (as root
# every folder can be written), that line comes first, and no line of the
# lock (which cannot be made there either) comes before or after it.
said="the game folder $work/game cannot be written: the game cannot start; name a folder to keep the user's files in with --user-data DIR"
grep -qxF -- "$said" "$work/err" ||
  { echo "without --user-data: standard error does not say why"; cat "$work/err"; exit 1; }
as=
if [ "$(id -u)" = 0 ]; then
  as="setpriv --reuid=65534 --regid=65534 --clear-groups"
  chmod 755 "$work"
fi
set +e
SDL_VIDEODRIVER=dummy $as "$player" --frames 3 --project "$work/game" >"$work/out" 2>"$work/err"
got=$?
set -e
[ "$got" = 1 ] || { echo "with a window: exit $got, not 1"; cat "$work/err"; exit 1; }
[ "$(head -n 1 "$work/err")" = "$said" ] && ! grep -q '^Lock ' "$work/err" ||
  { echo "with a window: not said first, or the lock said"; cat "$work/err"; exit 1; }
listing | diff "$work/before" - || { echo "the game folder was written"; exit 1; }

# The box waiting for the user (the test holds it open: drawn and waiting
# as outside test mode) is asked from outside to end: it takes OK at once
# and the start ends as with OK pressed.
for signal in TERM INT; do
  rm -f "$work/err"
  PLAYER_BOX_ANSWERS=wait "$player" --headless --frames 3 --project "$work/game" \
    >"$work/out" 2>"$work/err" &
  waiting=$!
  n=0
  until grep -qF '[box waits] エラー: ゲームのフォルダ' "$work/err"; do
    n=$((n + 1))
    if [ $n -gt 100 ]; then
      echo "SIG$signal: the box was not held open"; cat "$work/err"; kill -KILL $waiting 2>/dev/null; exit 1
    fi
    sleep 0.1
  done
  kill -"$signal" $waiting
  n=0
  while kill -0 $waiting 2>/dev/null; do
    n=$((n + 1))
    if [ $n -gt 50 ]; then echo "SIG$signal did not end the box"; kill -KILL $waiting 2>/dev/null; exit 1; fi
    sleep 0.1
  done
  set +e
  wait $waiting
  got=$?
  set -e
  if [ "$got" != 1 ]; then echo "SIG$signal: exit $got, not the failed start's 1"; exit 1; fi
  grep -qF -- '--user-data DIR で指定してください。 -> OK' "$work/err" ||
    { echo "SIG$signal: the box did not take OK"; cat "$work/err"; exit 1; }
done
listing | diff "$work/before" - || { echo "the game folder was written"; exit 1; }
echo "a read-only game folder as expected"

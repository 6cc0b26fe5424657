#!/bin/sh
# tools/play.sh as the user meets it, run from a tree of its own whose
# package installer has nothing to do, whose `cmake` writes a build's steps
# slowly, and whose player is the one built:
# - each line of the build shows as it comes, not when the build ends;
#   CMake's check before the first step stays unsaid, and so does a build
#   with nothing to do;
# - the run report is printed after a run that wrote it, and not after a
#   second start in the folder of a running game that ended without
#   writing it (the report there is another run's); nor after a game that
#   a second start answered Yes closed, whose report that start then
#   wrote anew;
# - the build is configured with warnings as warnings.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../shell/lib.sh"
. "$here/../shell/demo_runs.sh"
running=
playing=
at_exit 'kill -KILL $running $playing 2>/dev/null || true'

tree=$work/tree
mkdir -p "$tree/tools" "$tree/build/shell" "$work/bin"
ln -s "$here/../../tools/play.sh" "$tree/tools/play.sh"
echo 'exit 0' >"$tree/tools/install-deps.sh"
touch "$tree/build/build.ninja"
ln -s "$player" "$tree/build/shell/player"
# The build prints its first step, then waits (up to 10 s) for $work/go
# before its last; built once, it has nothing to do.
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
[ "\$1" = --build ] || { echo "\$*" >>"$work/configured"; exit 0; }
if [ -e "$work/built" ]; then echo 'ninja: no work to do.'; exit 0; fi
echo '[0/2 0%] Re-checking globbed directories...'
echo '[1/2 50%] Building CXX object shell/a.o'
n=0
until [ -e "$work/go" ] || [ \$n -ge 100 ]; do sleep 0.1; n=\$((n + 1)); done
echo '[2/2 100%] Linking CXX executable shell/player'
touch "$work/built"
EOF
chmod +x "$work/bin/cmake"
play() {
  PATH=$work/bin:$PATH timeout -k 1 60 bash "$tree/tools/play.sh" --project "$work/game" "$@"
}

fresh game
play --headless --frames 1 >"$work/first.out" 2>"$work/first.err" &
playing=$!
n=0
until grep -q '^\[1/2 ' "$work/first.out"; do
  n=$((n + 1))
  [ $n -le 50 ] || break
  sleep 0.1
done
grep -q '^\[1/2 ' "$work/first.out" || fail "the build's first step did not show while it built"
touch "$work/go"
wait $playing || fail "play.sh: exit $?"
cat >"$work/expected" <<EOF
--- building the player and the demo generator in $tree/build
[1/2 50%] Building CXX object shell/a.o
[2/2 100%] Linking CXX executable shell/player
--- $work/game/Report_Game.txt
EOF
head -n 4 "$work/first.out" | cmp -s - "$work/expected" ||
  fail "play.sh printed, not the build's steps and its report: $(cat "$work/first.out" "$work/first.err")"
# Warnings stay warnings in play.sh's build, whatever build/'s cache holds.
grep -q -- '-DPLAYER_WERROR=OFF' "$work/configured" ||
  fail "play.sh configured without -DPLAYER_WERROR=OFF: $(cat "$work/configured")"

# A game running in the folder, as far as a second start sees it: its lock
# held (by a process that writes nothing meanwhile).  play.sh's start there
# is answered No, as a question that cannot be shown outside test mode and
# without a display, and ends without writing the report.
mkdir -p "$work/game/user_data"
(exec 9>"$work/game/user_data/Instance.lock" && flock 9 && exec sleep 60) &
running=$!
n=0
until ! flock -n "$work/game/user_data/Instance.lock" true; do
  n=$((n + 1))
  [ $n -le 100 ] || { fail "the lock was not taken"; break; }
  sleep 0.1
done
(unset PLAYER_TEST_MODE DISPLAY WAYLAND_DISPLAY && play >"$work/second.out" 2>"$work/second.err") ||
  fail "play.sh in a running game's folder: exit $?"
grep -q 'Restart? -> No$' "$work/second.err" ||
  fail "the second start was not answered No: $(cat "$work/second.err")"
[ ! -s "$work/second.out" ] ||
  fail "play.sh printed after a second start answered No: $(cat "$work/second.out")"
kill -KILL $running 2>/dev/null || true
wait $running 2>/dev/null || true
running=

# A game that holds its lock (not --headless) prints its report as any.
play --virtual-clock --frames 3 >"$work/locked.out" 2>"$work/locked.err" ||
  fail "play.sh of a game holding its lock: exit $?"
grep -qx -- "--- $work/game/Report_Game.txt" "$work/locked.out" &&
  grep -q '^App : ver ' "$work/locked.out" ||
  fail "the report of a game holding its lock was not printed: $(cat "$work/locked.out")"

# play.sh's game closed by a second start answered Yes: by the time
# play.sh looks (its player here waits, once its game has ended, until
# the new game has ended too), the report is the new game's, which names
# the stage it could not start.  It is not printed as this run's.
rm "$tree/build/shell/player" "$work/game/Report_Game.txt"
cat >"$tree/build/shell/player" <<EOF
#!/bin/sh
"$player" "\$@"
status=\$?
n=0
until [ -e "$work/taken" ] || [ \$n -ge 200 ]; do sleep 0.1; n=\$((n + 1)); done
exit \$status
EOF
chmod +x "$tree/build/shell/player"
play >"$work/closed.out" 2>"$work/closed.err" &
playing=$!
n=0
until grep -aq '^Window : ' "$work/game/Report_Game.txt" 2>/dev/null; do
  n=$((n + 1))
  [ $n -le 200 ] || { fail "the game played by play.sh did not start"; break; }
  sleep 0.1
done
(cd "$work/game" && PLAYER_BOX_ANSWERS=yes timeout -k 1 20 "$player" --virtual-clock \
  --frames 3 data/stg4/nowhere.stg4 >"$work/new.out" 2>"$work/new.err") ||
  fail "a second start answered Yes: exit $?"
grep -aq 'nowhere.stg4' "$work/game/Report_Game.txt" || fail "the new game wrote no report"
touch "$work/taken"
# (A game that does not end within half a second of the question's Yes is
# ended by force: its status is not looked at.)
wait $playing || true
playing=
! grep -q 'nowhere.stg4' "$work/closed.out" ||
  fail "play.sh printed the new game's report as its own: $(cat "$work/closed.out")"
exit $failed

#!/bin/sh
# A library's own thread (one that runs out of memory, outside any audio
# callback) that ends the process ends the player at once, with status 1
# and the guard's line on standard error, running no exit handler: nothing
# the main thread still uses is freed under it.  A preloaded library does
# that here, once at start-up (before the player's main, as like as not)
# and once while the demo runs.  Under the sanitizers the runs also show
# that nothing was used after it was freed.
set -eu
player=$1
make_demo=$2
shim=$3
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
line="Exit : called on a thread other than the main one; the player ends at once"
for after in 0 1500; do
  set +e
  timeout -k 1 60 env EXIT_ON_A_THREAD_AFTER_MS=$after LD_PRELOAD="$shim" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$player" --project "$work/demo" >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = 1 ] || { echo "after $after ms: exit $got, not 1"; cat "$work/err"; exit 1; }
  [ "$(grep -cxF "$line" "$work/err")" = 1 ] ||
    { echo "after $after ms: not said once on stderr"; cat "$work/err"; exit 1; }
  if grep -q "exit handlers ran" "$work/err"; then
    echo "after $after ms: the exit ran the exit handlers"
    cat "$work/err"
    exit 1
  fi
done
echo "an exit on a library's thread ends the player as expected"

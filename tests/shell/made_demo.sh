#!/bin/sh
# make_demo as the end-to-end runs call it (tests/CMakeLists.txt): the demo
# in its plain form, one new folder and no option, is written once for all
# the runs (the test e2e_demo_written, into $PLAYER_MADE_DEMO) and copied
# from there; make_demo always writes the same game, and under the
# sanitizers its blend tables cost a second or two a run.  Any other form,
# or a run without the written demo, runs make_demo ($PLAYER_MAKE_DEMO).
set -eu
made=${PLAYER_MADE_DEMO:-}
if [ $# -eq 1 ] && [ "${1#-}" = "$1" ] && [ ! -e "$1" ] && [ -n "$made" ] &&
   [ -f "$made.done" ]; then
  exec cp -R "$made" "$1"
fi
exec "$PLAYER_MAKE_DEMO" "$@"

#!/bin/sh
# make_demo writes the same bytes on every run; --default-folder puts the
# data files in default\ and leaves data\ to the player's first-run copy;
# --heavy-stage adds the heavy stage and changes nothing else.
set -eu
make_demo=$1
. "$(dirname "$0")/../shell/lib.sh"
scratch

"$make_demo" "$work/a"
"$make_demo" "$work/b"
diff -r "$work/a" "$work/b"
test -f "$work/a/data/System.dat"
test -f "$work/a/bmp/Title.bmp"

"$make_demo" --default-folder "$work/c"
test -f "$work/c/default/System.dat"
test -f "$work/c/default/database/Bgm.dat"
test ! -e "$work/c/data"
# The same data, only in the other folder.
diff -r "$work/a/data" "$work/c/default"
diff -r "$work/a/bmp" "$work/c/bmp"

"$make_demo" --heavy-stage "$work/h"
test -s "$work/h/data/stg4/heavy-1.stg4_809"
rm "$work/h/data/stg4/heavy-1.stg4_809"
diff -r "$work/a" "$work/h"

if "$make_demo" 2>/dev/null; then echo "no folder accepted"; exit 1; fi
if "$make_demo" --unknown "$work/d" 2>/dev/null; then echo "unknown option accepted"; exit 1; fi
echo "make_demo writes the same project every time"

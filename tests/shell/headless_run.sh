#!/bin/sh
# Runs the player for 30 frames without a display, saving frame 10: it must
# end by itself through its close request, with exit code 0, and leave a
# 640 x 480 24-bit BMP and a report naming the dummy video driver.
set -eu
player="$1"
. "$(dirname "$0")/lib.sh"
scratch
cd "$work"
"$player" --test-screen --frames 30 --dump-frame 10 frame10.bmp
test "$(wc -c < frame10.bmp)" = 921654
printf 'BM' | cmp -n 2 - frame10.bmp
od -A n -t u4 -j 18 -N 8 frame10.bmp | grep -Eq '^ *640 +480 *$'
grep -q '^Window : dummy ' Report_Game.txt
# Surface mode, full screen with vsync, and its frame 3.
"$player" --test-screen --frames 3 --surface-mode --full-screen --vsync --dump-frame 3 frame3.bmp
test "$(wc -c < frame3.bmp)" = 921654
# A bad option ends the run with code 2 after the report is written.
if "$player" --frames; then exit 1; else test $? = 2; fi

#!/bin/sh
# The player started on the demo without a stage opens the demo's title,
# alike in texture and in surface mode: the title picture everywhere but
# where the menu (all seven items: new game, continue, challenge, free
# play, replay, option and quit) and the frame rate are; each of the seven
# rows shows its item; and choosing quit closes the game without a fade.
set -eu
. "$(dirname "$0")/lib.sh"
check=$(absolute "$3")
. "$(dirname "$0")/demo_work.sh"
menu=176,240,256,226  # the cursor and the seven items of the menu picture
fps=488,456,152,24

cp -r "$work/demo" "$work/surface"
sed -i 's/^Direct3D=.*/Direct3D=0/' "$work/surface/System.ini"
for mode in texture surface; do
  folder=.
  [ "$mode" = surface ] && folder="$work/surface"
  "$player" --headless --frames 40 --trace --project "$folder" \
    --dump-frame 40 "$work/$mode.bmp" >"$work/$mode-trace"
  if grep -v ' kind=0 ' "$work/$mode-trace" | grep -q .; then
    echo "$mode: a scene other than the title"; exit 1
  fi
  tail -n 1 "$work/$mode-trace" | grep -q ' step=1 state=0 ' || {
    echo "$mode: not in the title's menu at frame 40"; tail -n 1 "$work/$mode-trace"; exit 1
  }
done
# The picture read from inside the work folder (the file service reads
# only below the folder it starts in).
cp bmp/Title.bmp "$work/title.bmp"
cd "$work"
for mode in texture surface; do
  set -- $("$check" diff "$mode.bmp" title.bmp "$menu" "$fps")
  [ "$1" = 0 ] || { echo "$mode: $1 pixels differ from the title picture outside the menu"; exit 1; }
  [ "$2" -ge 2000 ] || { echo "$mode: no menu over the title ($2 pixels)"; exit 1; }
done
set -- $("$check" diff texture.bmp surface.bmp "$fps")
[ "$1" = 0 ] || { echo "the two modes differ in $1 pixels"; exit 1; }
# Every row of the menu, 32 pixels each from y 240, holds its item.
rows=
for row in 0 1 2 3 4 5 6; do rows="$rows 208,$((240 + 32 * row)),224,32"; done
set -- $("$check" diff texture.bmp title.bmp $rows)
shift
for n in "$@"; do
  [ "$n" -ge 300 ] || { echo "a row of the menu shows no item ($*)"; exit 1; }
done
[ $# = 7 ] || { echo "not seven rows ($*)"; exit 1; }

# Quit, six rows below new game, where the cursor starts: the close
# request ends the run before its last frame, in the menu.
{
  echo 20
  for row in 1 2 3 4 5 6; do printf '1 down\n1\n'; done
  echo 1 z
} >keys
cd "$work/demo"
"$player" --headless --frames 200 --trace --input "$work/keys" --project . >"$work/quit-trace"
frames=$(wc -l <"$work/quit-trace")
[ "$frames" -lt 40 ] || { echo "quit did not close the game ($frames frames)"; exit 1; }
tail -n 1 "$work/quit-trace" | grep -q ' kind=0 step=1 ' || { echo "quit faded out"; exit 1; }
echo "the demo opens on its title"

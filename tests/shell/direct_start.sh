#!/bin/sh
# A stage given at start plays its newest numbered variant in the game
# scene; a stage the loader refuses ends the start with its message.
set -eu
player=$1
make_demo=$2
data_dump=$3
make_rich=$4
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
mkdir "$work/p"
"$data_dump" write-defaults "$work/p" >/dev/null
"$make_rich" "$work/p"
cp -r "$work/demo/bmp" "$work/demo/System.ini" "$work/p/"

# The extension becomes stg4 and the newest number is taken (the older
# variant beside it is damaged).
head -c 2000 "$work/p/data/stg4/rich.stg4_809" >"$work/p/data/stg4/rich.stg4_100"
"$player" --headless --frames 200 --trace --project "$work/p" "$work/p/data/stg4/rich.txt" \
  >"$work/out" 2>"$work/err"
# (Play follows the fade-in and the ready captions.  The stage is 0 tiles
# in size, so its hero falls out at once and the stage starts again: play
# is reached, not kept.)
if ! grep -q "^frame=[0-9]* kind=4 step=2" "$work/out"; then
  echo "the stage is not played"; cat "$work/out" "$work/err"; exit 1
fi

# A damaged stage: the loader's message, and the start fails.
head -c 2000 "$work/p/data/stg4/rich.stg4_809" >"$work/p/data/stg4/bad.stg4_809"
set +e
"$player" --headless --frames 3 --project "$work/p" "$work/p/data/stg4/bad.stg4" \
  >"$work/out" 2>"$work/err"
got=$?
set -e
if [ "$got" = 0 ] || ! grep -qF "が破損しています！" "$work/err"; then
  echo "a damaged stage: exit $got"; cat "$work/err"; exit 1
fi

# The stage's sheets load when the scene is entered; a block sheet that
# cannot be loaded says so and closes the game instead of playing.
rm "$work/p/bmp/Block.bmp"
"$player" --headless --frames 3 --trace --project "$work/p" "$work/p/data/stg4/rich.stg4" \
  >"$work/out" 2>"$work/err" || true
if grep -q "^frame=3 " "$work/out" || ! grep -qF "Block.bmp" "$work/err"; then
  echo "a missing block sheet"; cat "$work/out" "$work/err"; exit 1
fi

# A stage the command line gives that cannot be started is named on
# standard error as it was typed, with why, and the game starts at its
# title: a link leading out of the game folder, a link loop, a pipe, a
# folder, a file that is not there.
mkdir "$work/elsewhere" "$work/p/data/stg4/folder.stg4"
: >"$work/elsewhere/x.stg4"
ln -s "$work/elsewhere/x.stg4" "$work/p/data/stg4/outside.stg4"
ln -s loop.stg4 "$work/p/data/stg4/loop.stg4"
mkfifo "$work/p/data/stg4/pipe.stg4"
for case in "outside:is refused, a link leading outside the game folder" \
  "loop:is refused, a link loop" "pipe:is not a regular file" "folder:is not a regular file" \
  "none:does not exist"; do
  stage=data/stg4/${case%%:*}.stg4
  (cd "$work/p" && "$player" --headless --frames 3 --trace --project . "$stage") \
    >"$work/out.txt" 2>"$work/err" || { echo "$stage: exit $?"; cat "$work/err"; exit 1; }
  has_line "the stage $stage ${case#*:}; the game starts at its title" "$work/err"
  grep -q "^frame=3 kind=0 " "$work/out.txt" || { echo "$stage: not at the title"; exit 1; }
done

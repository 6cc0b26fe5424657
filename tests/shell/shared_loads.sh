#!/bin/sh
# One file named by many rows, on the demo, in both drawing modes:
# - a stage start whose Effect.dat names one picture once, or 32 times in
#   as many spellings (another case, ".\", ".."), decodes as many pictures
#   either way (PLAYER_COUNT_LOADS has the run say how many);
# - a Sound.dat naming one wave once, or 8 times in as many spellings,
#   converts as many waves either way;
# - an effect picture past what the loaded pictures may hold together
#   (PLAYER_PICTURE_PIXELS sets a small bound) gets the box of a picture
#   that cannot be read once, in whatever spellings its rows name it,
#   though a missing one is passed over in silence, and the stage is played.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/demo_work.sh"
export PLAYER_COUNT_LOADS=1
effects=data/database/Effect.dat
sounds=data/database/Sound.dat
cp "$effects" "$work/Effect.dat"
cp "$sounds" "$work/Sound.dat"

# string TEXT: a record's string, its length word counting the closing 0.
string() {
  i32 $((${#1} + 1)); printf '%s\0' "$1"
}

# effect_list FILE...: an Effect.dat of an unused first entry and one
# entry for each FILE (32 x 32 cells, one frame).
effect_list() {
  { head -c 4 "$work/Effect.dat"; i32 $(($# + 1)) 4 0 32 32 0 2 1 1 1 2 0 1 0
    for file in "$@"; do
      i32 4 0 32 32 0 2 1; string "$file"; i32 1 2 0 1 0
    done; } >"$effects"
}

# sound_list FILE...: a Sound.dat of an unused first entry and one entry
# for each FILE.
sound_list() {
  { head -c 4 "$work/Sound.dat"; i32 $(($# + 1)) 1 0 2 1 1
    for file in "$@"; do
      i32 1 0 2 1; string "$file"
    done; } >"$sounds"
}

# A 64 x 32 picture, 24 bits; a wave of 100 frames.
{ printf 'BM'; i32 $((54 + 6144)) 0 54 40 64 32; i16 1 24; i32 0 6144 0 0 0 0
  head -c 6144 /dev/zero; } >bmp/Shared.bmp
{ printf 'RIFF'; i32 136; printf 'WAVEfmt '; i32 16; i16 1 1; i32 8000 8000; i16 1 8
  printf 'data'; i32 100; head -c 100 /dev/zero; } >wave/Shared.wav
# Two effect pictures of 2048 x 2048 pixels (8-bit RLE files of 1,116
# bytes), where the loaded pictures may hold the demo's and one and a half
# of them: the second is refused for the sum (and in surface mode the
# first one's second row too, a copy of its own there).
rle_picture() {
  { printf 'BM'; i32 1116 0 1078 40 2048 2048; i16 1 8; i32 1 38 0 0 256 0
    head -c 1024 /dev/zero
    n=0
    while [ $n -lt 8 ]; do printf '\0\2\0\377'; n=$((n + 1)); done
    printf '\0\2\0\010\0\1'; } >"$1"
}
rle_picture bmp/Big1.bmp
rle_picture bmp/Big2.bmp
[ "$(wc -c <bmp/Big2.bmp)" = 1116 ]
export PLAYER_PICTURE_PIXELS=$((2048 * 2048 * 3 / 2 + 2000000))

# start [OPTION]: plays the first stage's start; `decoded` and `converted`
# get the pictures decoded and waves converted, no wave refused.
start() {
  "$player" --headless --frames 3 --trace ${1:-} --project . data/stg4/demo-1.stg4 \
    >"$work/trace" 2>"$work/err" || { echo "the run failed"; cat "$work/err"; exit 1; }
  grep -q ' kind=4 ' "$work/trace" || { echo "no stage start"; cat "$work/trace"; exit 1; }
  decoded=$(sed -n 's/^loads: pictures decoded \([0-9]*\),.*/\1/p' "$work/err")
  converted=$(sed -n 's/^loads: .*sounds converted \([0-9]*\)$/\1/p' "$work/err")
  if grep -qF "の読み込みに失敗しました！" Report_Game.txt; then
    echo "a spelling of the wave was refused"; exit 1
  fi
}

# Each mode: one row naming each small file, then 32 rows naming the
# picture and 8 the wave, with the two large pictures.  These add a decode
# each, and in texture mode one more: the second's alias row, which holds
# no pixels and so has room for it, decodes what its first row could not.
for mode in "" --surface-mode; do
  effect_list 'bmp\Shared.bmp'
  sound_list 'wave\Shared.wav'
  start $mode
  large=2
  [ -n "$mode" ] || large=3
  one="$((decoded + large)) pictures decoded, $converted waves converted"
  # shellcheck disable=SC2046  # one name a line, no spaces in them
  effect_list $(spellings 32 'bmp\shared.bmp') 'bmp\Big1.bmp' 'bmp\Big2.bmp' 'BMP\big2.BMP'
  # shellcheck disable=SC2046
  sound_list $(spellings 8 'wave\shared.wav')
  start $mode
  text='bmp\Big2.bmp の読み込みに失敗！'
  if ! grep -qF "[box] エラー: $text" "$work/err"; then
    echo "${mode:-texture mode}: no box \"$text\""; cat "$work/err"; exit 1
  fi
  if [ "$(grep -ci '^\[box\] エラー: bmp\\big2.bmp の' "$work/err")" != 1 ]; then
    echo "${mode:-texture mode}: Big2.bmp in two spellings not told once"; cat "$work/err"; exit 1
  fi
  many="$decoded pictures decoded, $converted waves converted"
  if [ -z "$decoded" ] || [ "$one" != "$many" ]; then
    echo "${mode:-texture mode}: $one (with the two large pictures) for one row naming each" \
      "file, $many for 32 and 8"
    exit 1
  fi
done
echo "ok"

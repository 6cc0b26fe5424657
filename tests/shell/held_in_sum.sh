#!/bin/sh
# What the game's files make the player hold in sum, on demo projects:
# - a Sound.dat naming one small wave at 100 samples a second forty times,
#   in forty spellings (another case, ".\", ".."; each entry 19 MiB once
#   converted): the wave is converted once for all forty, so that the
#   game reaches its title under a memory limit that forty conversions
#   would pass, with no entry refused;
# - the title's picture and its cursors and icons (Accessory.bmp) each an
#   RLE file of 1,212 bytes that fills 8192 x 8192 pixels (2^26, the bound
#   of one picture): the first loads, the second would pass what the
#   loaded pictures may hold together and gets the box of a picture that
#   cannot be read, and the game ends with status 1; the first alone
#   loads under a limit of 1.2 GB on the address space.
# The sanitizers' shadow memory cannot start under a memory limit: there
# the runs are skipped.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null

memory_limit=400000
if ! runs_limited "$memory_limit" "$player"; then
  echo "skipped: no memory limit can be set (a sanitized build)"
  exit 0
fi

report() {
  iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | tr -d '\r'
}

# One wave, 23,000 frames of 8-bit mono at 100 samples a second (19 MiB at
# 44.1 kHz, 21 MiB at 48), named by forty entries.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
{ printf 'RIFF'; i32 23036; printf 'WAVEfmt '; i32 16; i16 1 1; i32 100 100; i16 1 8
  printf 'data'; i32 23000; } >"$work/p/wave/Slow.wav"
head -c 23000 /dev/zero | tr '\0' '\200' >>"$work/p/wave/Slow.wav"
{ head -c 4 "$work/demo/data/database/Sound.dat"; i32 41; i32 1 0 2 1 1
  for file in $(spellings 40 'wave\slow.wav'); do
    i32 1 0 2 1 $((${#file} + 1)); printf '%s\0' "$file"
  done; } >"$work/p/data/database/Sound.dat"
set +e
limited "$memory_limit" "$player" --headless --trace --frames 40 --project "$work/p" \
  >"$work/trace" 2>"$work/err"
got=$?
set -e
if [ "$got" != 0 ]; then
  echo "forty entries of one wave: exit $got"; cat "$work/err"; report; exit 1
fi
if report | grep -qF "の読み込みに失敗しました！"; then
  echo "forty entries of one wave: an entry was refused"; report; exit 1
fi
tail -n 1 "$work/trace" | grep -q ' kind=0 step=1 state=0 ' || {
  echo "forty entries of one wave: not in the title's menu"; tail -n 1 "$work/trace"; exit 1; }

# rle_picture FILE: an 8-bit RLE picture of 8192 x 8192 pixels in 1,212
# bytes: 256 colours, then moves of 255 rows and one of 32 up to its top
# row, and the end mark.
rle_picture() {
  { printf 'BM'; i32 1212 0 1078 40 8192 8192; i16 1 8; i32 1 134 0 0 256 0
    n=0
    while [ $n -lt 256 ]; do i32 0; n=$((n + 1)); done
    n=0
    while [ $n -lt 32 ]; do printf '\0\2\0\377'; n=$((n + 1)); done
    printf '\0\2\0\040\0\1'; } >"$1"
}
# The title's picture alone under a limit of 1.2 GB on the address space:
# what the player keeps in reserve for its small blocks takes a share of
# the limit, not a whole gigabyte of it, so the picture loads (it needs
# some 600 MB) and the game reaches its title.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
rle_picture "$work/p/bmp/Title.bmp"
set +e
limited 1200000 "$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err"
got=$?
set -e
if [ "$got" != 0 ] || grep -q '^\[box' "$work/err"; then
  echo "one picture of 2^26 pixels under a 1.2 GB limit: exit $got"; cat "$work/err"; exit 1
fi

cp "$work/p/bmp/Title.bmp" "$work/p/bmp/Accessory.bmp"
[ "$(wc -c <"$work/p/bmp/Title.bmp")" = 1212 ]
set +e
"$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err"
got=$?
set -e
text='bmp\Accessory.bmp の読み込みに失敗！'
if [ "$got" != 1 ] || ! grep -qF "[box] エラー: $text" "$work/err"; then
  echo "two pictures of 2^26 pixels: exit $got, and no box \"$text\""; cat "$work/err"; exit 1
fi
report | grep -qF "$text" || { echo "no report line \"$text\""; report; exit 1; }
if report | grep -F 'Title.bmp'; then echo "the title's picture was refused"; exit 1; fi
echo "ok"

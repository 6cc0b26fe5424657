#!/bin/sh
# Start-up on demo projects each missing or spoiling one file: a file the
# start needs ends the run with its message (a box, a line of its own on
# standard error and a line of the run report) and a non-zero status; a
# picture the first scene cannot load shows its box and ends the game, also
# with a non-zero status; so does the drawing layer's set-up or the fonts'
# made to fail (the test switch PLAYER_FAIL_MAKE); a missing stage to start
# in given on the command line only writes its report line and a line on
# standard error, and the game runs.  A game file far beyond its size limit
# fails at once as a damaged one does; one within it that the memory
# cannot hold fails as well; sound effects that would swell to gigabytes
# are refused with their report lines, and the game reaches its title.
# With no display to show the game on the run ends at once; so does a
# start in a folder that holds no game, writing nothing there.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null

# The runs that meet huge files go under a memory limit (KiB), far above
# what the game needs, so that a file read whole fails at once rather than
# after seconds.  The sanitizers' shadow memory cannot start under one:
# there the runs go without it, and the rows that need it are skipped.
memory_limit=250000
runs_limited "$memory_limit" "$player" || memory_limit=

# wave RATE CHANNELS BITS BYTES FILE: a PCM wave whose data chunk holds
# BYTES bytes (a hole: no room on the disk).
wave() {
  align=$(($2 * $3 / 8))
  { printf 'RIFF'; i32 $((36 + $4)); printf 'WAVEfmt '; i32 16; i16 1 "$2"
    i32 "$1" $(($1 * align)); i16 "$align" "$3"; printf 'data'; i32 "$4"; } >"$5"
  truncate -s $((44 + $4)) "$5"
}

# The drawing modes of System.ini: the demo's own (texture mode in a
# window), surface mode in a window, and 8-bit surface mode full screen.
ini() {
  case $1 in
    s) printf 'Direct3D=0\nWindowMode=1\nExit\n' ;;
    8) printf 'Direct3D=0\nWindowMode=0\nBpp=8\nExit\n' ;;
  esac
}

# file | gone, empty, cut (its first 60 bytes), huge (its bytes, then a
# hole up to 1 GiB) or big (the same up to 250 MiB: within the limit of a
# data file, beyond the memory limit), unmade (gone, and a file named
# `default` where the folder to copy it from would be), or made (the "file" is what
# PLAYER_FAIL_MAKE makes fail) | mode (empty: the demo's) | when it
# fails (start: the start says why on a line of its own; game: the box) |
# text the run shows | exit status
while IFS='|' read -r file how mode when text status; do
  if [ "$how" = big ] && [ -z "$memory_limit" ]; then
    echo "$file $how: skipped without a memory limit"
    continue
  fi
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  [ -z "$mode" ] || ini "$mode" >"$work/p/System.ini"
  made=
  case $how in
    gone) rm -rf "$work/p/$file" ;;
    unmade) rm -rf "$work/p/$file" && : >"$work/p/default" ;;
    empty) : >"$work/p/$file" ;;
    cut) head -c 60 "$work/demo/$file" >"$work/p/$file" ;;
    huge) truncate -s 1G "$work/p/$file" ;;
    big) truncate -s 250M "$work/p/$file" ;;
    made) made=$file ;;
  esac
  case="$file $how${mode:+ ($mode)}"
  set +e
  PLAYER_FAIL_MAKE=$made limited "$memory_limit" "$player" --headless --frames 2 \
    --project "$work/p" >"$work/out" 2>"$work/err"
  got=$?
  set -e
  if [ "$got" != "$status" ]; then
    echo "$case: exit $got, not $status"; cat "$work/err"; exit 1
  fi
  if [ "$when" = start ] && ! grep -qxF "$text" "$work/err"; then
    echo "$case: no line \"$text\" on standard error"; cat "$work/err"; exit 1
  fi
  if ! grep -qF "[box] エラー: $text" "$work/err"; then
    echo "$case: no box \"$text\""; cat "$work/err"; exit 1
  fi
  if ! iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -qF "$text"; then
    echo "$case: no report line \"$text\""; iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt"
    exit 1
  fi
done <<'TABLE'
data/System.dat|gone||start|data\System.dat の読み込みに失敗…|1
data/database/Bgm.dat|gone||start|データベースの読み込みに失敗…|1
data/WorldMap.dat|gone||start|data\WorldMap.dat のロードに失敗！|1
data/CommonPalette.cplt4|gone||start|data\CommonPalette.cplt4 のロードに失敗！|1
bmp/Debug.bmp|gone||start|bmp\Debug.bmp の読み込みに失敗！|1
bmp/Debug.bmp|gone|s|start|bmp\Debug.bmp の読み込みに失敗！|1
bmp/plt/Palette.bmp|gone||start|bmp\plt\Palette.bmp の読み込みに失敗！|1
bmp/plt/Palette.bmp|empty|s|start|bmp\plt\Palette.bmp の読み込みに失敗！|1
bmp/plt/Palette.bmp|cut|8|start|bmp\plt\Palette.bmp の読み込みに失敗！|1
bmp/plt/Palette.bmp|cut||start|bmp\plt\Palette.bmp の読み込みに失敗！|1
bmp/plt/Palette.bmp|gone|8|start|bmp\plt\Palette.bmp の読み込みに失敗！|1
bmp/hbt/hbt00.dat|gone|8|start|bmp\hbt\hbt00.dat の読み込みに失敗！|1
bmp/Title.bmp|gone||game|bmp\Title.bmp の読み込みに失敗！|1
bmp/Title.bmp|cut|s|game|bmp\Title.bmp の読み込みに失敗！|1
data|unmade||start|「data」フォルダの作成に失敗…|1
drawing|made||start|画面の初期化に失敗しました！|1
drawing|made|s|start|画面の初期化に失敗しました！|1
drawing|made|8|start|画面の初期化に失敗しました！|1
fonts|made||start|フォントの作成に失敗しました！|1
fonts|made|s|start|フォントの作成に失敗しました！|1
fonts|made|8|start|フォントの作成に失敗しました！|1
data/System.dat|huge||start|data\System.dat の読み込みに失敗…|1
data/database/Bgm.dat|huge||start|データベースの読み込みに失敗…|1
data/database/Anime.dat|big||start|データベースの読み込みに失敗…|1
data/WorldMap.dat|huge||start|data\WorldMap.dat のロードに失敗！|1
data/CommonPalette.cplt4|huge||start|data\CommonPalette.cplt4 のロードに失敗！|1
bmp/Title.bmp|huge||game|bmp\Title.bmp の読み込みに失敗！|1
TABLE

# A stage to start in far beyond the limit (1 GiB, its trailer last) fails
# at once as one newer than this program does: the stage loader's box and
# status 1.
for kind in newer huge; do
  rm -rf "$work/p"
  cp -r "$work/demo" "$work/p"
  stage="$work/p/data/stg4/$kind.stg4_809"
  cp "$work/demo/data/stg4/demo-1.stg4_809" "$stage"
  case $kind in
    newer) i32 810 | dd of="$stage" conv=notrunc 2>/dev/null ;;
    huge)
      tail -c 4 "$stage" >"$work/trailer"
      truncate -s $((1073741824 - 4)) "$stage"
      cat "$work/trailer" >>"$stage" ;;
  esac
  set +e
  limited "$memory_limit" "$player" --headless --frames 2 --project "$work/p" "$stage" \
    >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = 1 ] || { echo "a $kind stage: exit $got, not 1"; cat "$work/err"; exit 1; }
  grep -qxF "[box] エラー: ステージファイル .\data\stg4\\$kind.stg4_809 の読み込みに失敗しました！ -> OK" \
    "$work/err" || { echo "a $kind stage: not the stage loader's box"; cat "$work/err"; exit 1; }
done

# Sound effects that would swell: a 2 MB wave at 100 samples a second (1.7
# GB at the output rate) and one whose data chunk holds 1 GiB.  Each gets
# the report line of a wave that cannot be read, without a box, and the
# game reaches its title's menu.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
wave 100 1 8 2097152 "$work/p/wave/Decide.wav"
wave 44100 2 16 1073741824 "$work/p/wave/Cursor.wav"
set +e
limited "$memory_limit" "$player" --headless --trace --frames 40 --project "$work/p" \
  >"$work/out" 2>"$work/err"
got=$?
set -e
[ "$got" = 0 ] || { echo "swelling sounds: exit $got, not 0"; cat "$work/err"; exit 1; }
tail -n 1 "$work/out" | grep -q ' kind=0 step=1 state=0 ' ||
  { echo "swelling sounds: not in the title's menu"; tail -n 1 "$work/out"; exit 1; }
! grep -q '^\[box\]' "$work/err" || { echo "swelling sounds: a box"; cat "$work/err"; exit 1; }
for name in Decide Cursor; do
  iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | tr -d '\r' | grep -qxF "wave\\$name.wav の読み込みに失敗しました！" ||
    { echo "no report line for $name.wav"; iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt"; exit 1; }
done

# A System.ini that ends early: its box, over the window with the game's
# title, and the start goes on with the defaults.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
printf 'Direct3D=1\nWindowMode=1\n' >"$work/p/System.ini"
"$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err" ||
  { echo "a System.ini without its end: exit $?"; cat "$work/err"; exit 1; }
grep -A1 -x '\[window\] Demo' "$work/err" |
  grep -qxF '[box] エラー: System.ini の読み込みに失敗しました！ -> OK' ||
  { echo "the System.ini box is not under the game's title"; cat "$work/err"; exit 1; }

# A stage to start in that does not exist: the report line and a line on
# standard error that names it, then the game.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
"$player" --headless --frames 2 --project "$work/p" "$work/p/data/stg4/none.stg4_809" \
  >"$work/out" 2>"$work/err"
iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -qF "none.stg4_809」の読み込みに失敗しました！"
if grep -q '^\[box\]' "$work/err"; then echo "a box for the missing stage"; exit 1; fi
missing="the stage $work/p/data/stg4/none.stg4_809 does not exist; the game starts at its title"
[ "$(grep -c 'none\.stg4_809' "$work/err")" -eq 1 ] && grep -qxF "$missing" "$work/err" ||
  { echo "the missing stage is not named on standard error once:"; cat "$work/err"; exit 1; }
# Texture mode reports the largest texture it makes.
grep -aq '^TextureMaxSize : ([1-9][0-9]*,[1-9][0-9]*)' "$work/p/Report_Game.txt" ||
  { echo "no texture size:"; grep -a TextureMaxSize "$work/p/Report_Game.txt"; exit 1; }
# The same through System.ini's FreeStage, without a box either.
rm -rf "$work/p"
cp -r "$work/demo" "$work/p"
printf 'Direct3D=1\nWindowMode=1\nFreeStage=data\\stg4\\gone.stg4_809\nExit\n' >"$work/p/System.ini"
"$player" --headless --frames 2 --project "$work/p" >"$work/out" 2>"$work/err"
iconv -f CP932 -t UTF-8 "$work/p/Report_Game.txt" | grep -qF "「data\stg4\gone.stg4_809」の読み込みに失敗しました！"
if grep -q "gone" "$work/err"; then echo "a box for the missing FreeStage"; exit 1; fi
# The user's files where the command line says.
"$player" --headless --frames 1 --project "$work/p" --user-data "$work/u" >/dev/null 2>&1
test -d "$work/u/rpl4"
# The usage on request; a game folder that is not there is named as such.
"$player" --help >"$work/out" 2>"$work/err"
grep -q "^usage: player" "$work/out"
set +e
"$player" --headless --frames 1 --project "$work/none" >"$work/out" 2>"$work/err"
got=$?
set -e
if [ "$got" != 2 ]; then echo "a missing game folder: exit $got, not 2"; cat "$work/err"; exit 1; fi
grep -qF "the game folder $work/none does not exist" "$work/err"
test ! -e "$work/none"

# A folder that holds neither data nor default is no game, whether the
# player is started in it or names it with --project: standard error says
# so and names the option, the exit status is 1, and nothing is written
# there (no run report, no user_data for the lock), nor a --user-data
# folder made.
mkdir "$work/empty"
nogame="the folder $work/empty holds no game (no data or default folder in it): run the player in a game's folder, or name one with --project DIR"
# how | the player's arguments (the window's runs on the dummy driver)
while IFS='|' read -r how args; do
  set +e
  (cd "$work/empty" && SDL_VIDEODRIVER=dummy "$player" --frames 2 $args) >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = 1 ] || { echo "no game, $how: exit $got, not 1"; cat "$work/err"; exit 1; }
  grep -qxF "$nogame" "$work/err" || { echo "no game, $how: not said"; cat "$work/err"; exit 1; }
  [ -z "$(ls -A "$work/empty")" ] && [ ! -e "$work/u-none" ] ||
    { echo "no game, $how: written"; ls -AR "$work/empty" "$work/u-none"; exit 1; }
done <<TABLE
started in it, with a window|
started in it, headless|--headless
by --project|--headless --project $work/empty
by --project, with a window and --user-data|--project $work/empty --user-data $work/u-none
TABLE

# With no display to reach (DISPLAY unset or naming no server, no
# WAYLAND_DISPLAY) and no video driver asked for, the run says so on
# standard error (naming the display it tried, when one is named) and in
# the run report and ends with status 1 before its
# first frame, instead of playing to no one; a driver asked for by name or
# --headless still runs.  (Where this machine's own screen could be used
# without a display server, SDL would take it: the rows are skipped.)
no_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u PLAYER_TEST_MODE \
    SDL_AUDIODRIVER=dummy "$@"
}
if ls /dev/dri/card* >/dev/null 2>&1; then
  echo "no display: skipped where a screen can be used without a display server"
else
  while IFS='|' read -r case how status said; do
    rm -rf "$work/p"
    cp -r "$work/demo" "$work/p"
    set +e
    case $how in
      unset) no_display "$player" --frames 2 --project "$work/p" ;;
      # (With DISPLAY set, SDL's start leaves the system's D-Bus library
      # holding memory it never frees: no leaks are looked for there.)
      none) no_display DISPLAY=:987 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
              "$player" --frames 2 --project "$work/p" ;;
      asked) no_display SDL_VIDEODRIVER=dummy "$player" --frames 2 --project "$work/p" ;;
      headless) no_display "$player" --headless --frames 2 --project "$work/p" ;;
    esac >"$work/out" 2>"$work/err"
    got=$?
    set -e
    [ "$got" = "$status" ] || { echo "$case: exit $got, not $status"; cat "$work/err"; exit 1; }
    reported='Window : there is no display to show the game on (video driver '
    if [ "$status" = 1 ]; then
      grep -qxF "$said" "$work/err" || { echo "$case: not said"; cat "$work/err"; exit 1; }
      grep -qaF "$reported" "$work/p/Report_Game.txt" ||
        { echo "$case: not in the run report"; cat "$work/p/Report_Game.txt"; exit 1; }
    elif grep -qF "no display" "$work/err" "$work/p/Report_Game.txt"; then
      echo "$case: said to have no display"; cat "$work/err"; exit 1
    fi
  done <<'TABLE'
neither DISPLAY nor WAYLAND_DISPLAY|unset|1|there is no display to show the game on: set DISPLAY or WAYLAND_DISPLAY to one, or run with --headless
a DISPLAY with no server|none|1|the display DISPLAY=:987 cannot be reached to show the game on: set DISPLAY or WAYLAND_DISPLAY to one that can, or run with --headless
the dummy driver asked for|asked|0|
--headless|headless|0|
TABLE
fi
echo "start-up failures as expected"

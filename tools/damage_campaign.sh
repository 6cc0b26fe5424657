#!/usr/bin/env bash
# The damage campaign: damaged copies of every kind of file the player
# reads, each met where a user meets it, and mutants of the demo's stages
# played, all through the real player in its headless test mode.  Run by
# hand; not a test.
#
#   bash tools/damage_campaign.sh [OUTDIR] [--flips N] [--mutants N]
#        [--jobs N] [--timeout S] [--kinds "KIND..."] [--build DIR]
#
#   OUTDIR     where everything goes (default /tmp/damage_campaign; emptied
#              first; never inside the repository)
#   --flips    seeded byte-flip copies of each file kind (default 10)
#   --mutants  stage mutants played (default 120)
#   --jobs     cases run at once (default 3)
#   --timeout  seconds a case may take before it counts as a hang (default 90)
#   --kinds    the kinds to run, a quoted list (default all: option boot
#              window story challenge ranking replay stage database mutant)
#   --build    the build folder for player, make_demo and damage_file
#              (default build/; configured when new, the three built first)
#
# The fixtures are the demo game (make_demo) and the user files the player
# writes in first runs of it: Option.dat (the option page), Boot.dat (the
# start-up dialog), Window.dat (written at close), Story01.dat (the story
# saved from the map menu), Challenge.dat and c01.rkg (the challenge with a
# ranking entry) and a replay (F1 in free play).  tools/damage_file makes
# each damaged copy: one surplus field or string in the first base block,
# the version word 0, a huge field count, cuts inside the version word,
# inside the base block, at half and before the last byte, and seeded byte
# flips; "none" is the undamaged file, a control.  Each case puts one
# damaged file into a copy of the game and drives the player to it:
#   option, window     start-up and 60 frames of the title
#   boot               System.ini asks for the start-up dialog (Direct3D=2)
#   story              the title's continue, slot 1
#   challenge, ranking the title's challenge item: the list, the meadow
#                      played, the ranking entry (challenge_run.keys)
#   replay             the title's replay item, the file chosen
#   stage              free play, demo-1 chosen (its file damaged)
#   database           start-up with data/database/Bgm.dat damaged
#   mutant             a demo stage changed by the stage mutator, started
#                      directly and played 300 frames walking and shooting
#
# Each run is classified:
#   played   ran through its keys to its frame count, exit 0, no box
#   refused  a box (not the fatal one) was shown and the game went on, exit 0
#   closed   the fatal data-error box, or a non-zero exit (a database the
#            start-up cannot read ends it so, with its own text)
#   crash    a signal or the timeout (hang)
# (The frames a run traced are kept in its result; the in-window dialogs
# trace none, so they do not tell a close.)  The summary
# (OUTDIR/summary.txt, also printed) counts the outcomes per file kind and
# damage kind, and in "reported" the runs whose run report names the
# damaged file; it lists every close and crash with its case
# folder, which holds the damaged file, the run's output and report, and
# repro.sh: the run again in a fresh copy of the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

out=/tmp/damage_campaign
flips=10
mutants=120
jobs=3
timeout_s=90
build=$top/build
only="option boot window story challenge ranking replay stage database mutant"
while [[ $# -gt 0 ]]; do
  case $1 in
    --flips) flips=$2; shift 2 ;;
    --mutants) mutants=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --timeout) timeout_s=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --kinds) only=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d'; exit 0 ;;
    -*) echo "damage_campaign: unknown option $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
case $out/ in
  "$top"/*) echo "damage_campaign: $out is inside the repository" >&2; exit 2 ;;
esac
build=$(mkdir -p "$build" && cd "$build" && pwd)

player=$build/shell/player
make_demo=$build/tools/make_demo
damage_file=$build/tools/damage_file
# Always brought up to date: the campaign measures the sources as they are.
[[ -f $build/CMakeCache.txt ]] ||
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target player make_demo damage_file -j 3 >/dev/null

rm -rf "${out:?}"/{demo,base,fixtures,cases,keys,summary.txt,results.txt}
mkdir -p "$out/fixtures" "$out/cases" "$out/keys"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1
start=$(date +%s)

# ---- keys ---------------------------------------------------------------
keydir=$out/keys
cp "$top/tests/shell/story_run.keys" "$keydir/story_first.keys"
cp "$top/tests/shell/challenge_run.keys" "$keydir/challenge.keys"
# The option page (as story_run.sh plays it): music off, the volume up, a
# new name, back.
printf '%s\n' 15 '1 down' 3 '1 down' 3 '1 down' 3 '1 down' 3 '1 down' 3 '1 z' 40 '1 down' 5 \
  '1 z' 5 '1 up' 5 '1 z' 5 '1 down' 5 '1 z' 5 '1 up' 5 '1 z' 5 '1 down' 5 '1 down' 5 '1 z' 30 \
  '1 down' 5 '1 z' 60 >"$keydir/option.keys"
# Free play, 60 frames of demo-1, F1 saves the replay (OK takes the
# proposed name), on to the end.
printf '%s\n' 10 '1 down' 1 '1 down' 1 '1 down' '1 z' 99 '60 right' '1 f1' 30 \
  >"$keydir/replay_first.keys"
# The title's continue, slot 1.
printf '%s\n' 15 '1 down' 5 '1 z' 30 '1 z' 150 >"$keydir/story.keys"
# The title's replay item (four rows below new game), the file chosen.
printf '%s\n' 10 '1 down' 1 '1 down' 1 '1 down' 1 '1 down' '1 z' 300 >"$keydir/replay.keys"
# Free play, the stage chosen, its start and some play.
printf '%s\n' 10 '1 down' 1 '1 down' 1 '1 down' '1 z' 120 '100 right' '2 x' '100 right' \
  >"$keydir/stage.keys"
# A stage started directly: walk and shoot, jump now and then.
{
  echo 60
  for _ in 1 2 3 4 5 6; do printf '%s\n' '30 right' '2 right x' '10 right z' '4 x'; done
  echo '20 left'
} >"$keydir/mutant.keys"

# ---- fixtures -----------------------------------------------------------
echo "--- the demo and the first runs ($out/fixtures)"
"$make_demo" "$out/demo" >/dev/null
replay_name=demo__2000__01_01__00_00.rpl4_809
first_run() {  # NAME FRAMES KEYS ANSWERS [System.ini sed]
  local dir=$out/fixtures/$1
  cp -r "$out/demo" "$dir"
  [[ -z ${5:-} ]] || sed -i "$5" "$dir/System.ini"
  (cd "$dir" && PLAYER_BOX_ANSWERS=$4 timeout 300 "$player" --headless --frames "$2" \
    ${3:+--input "$3"} --project . >"$dir.out" 2>"$dir.err") ||
    echo "first run $1: exit $?" >&2
}
first_run option 400 "$keydir/option.keys" text:XYZ &
first_run boot 1 "" "" 's/^Direct3D=.*/Direct3D=2/' &
first_run story 6700 "$keydir/story_first.keys" "" &
wait
first_run challenge 900 "$keydir/challenge.keys" text:CHA &
first_run replay 300 "$keydir/replay_first.keys" "file:demo-1.stg4_809,ok" &
wait
fx=$out/fixtures
declare -A fixture=(
  [option]=$fx/option/user_data/Option.dat
  [window]=$fx/option/user_data/Window.dat
  [boot]=$fx/boot/user_data/Boot.dat
  [story]=$fx/story/user_data/story/Story01.dat
  [challenge]=$fx/challenge/user_data/challenge/Challenge.dat
  [ranking]=$fx/challenge/user_data/challenge/c01.rkg
  [replay]=$fx/replay/user_data/rpl4/$replay_name
  [stage]=$out/demo/data/stg4/demo-1.stg4_809
  [database]=$out/demo/data/database/Bgm.dat
)
# Where each lands in the game folder.
declare -A place=(
  [option]=user_data/Option.dat [window]=user_data/Window.dat [boot]=user_data/Boot.dat
  [story]=user_data/story/Story01.dat [challenge]=user_data/challenge/Challenge.dat
  [ranking]=user_data/challenge/c01.rkg [replay]=user_data/rpl4/$replay_name
  [stage]=data/stg4/demo-1.stg4_809 [database]=data/database/Bgm.dat
)
# The base game: the demo with every user file of the first runs.
cp -r "$out/demo" "$out/base"
for kind in option window boot story challenge ranking replay; do
  if [[ ! -f ${fixture[$kind]} ]]; then
    echo "damage_campaign: no $kind file from the first runs (${fixture[$kind]})" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$out/base/${place[$kind]}")"
  cp "${fixture[$kind]}" "$out/base/${place[$kind]}"
done

# ---- cases --------------------------------------------------------------
damages="none surplus-field surplus-string version0 huge-count cut-version cut-block cut-half cut-last"
{
  for kind in option boot window story challenge ranking replay stage database; do
    [[ " $only " == *" $kind "* ]] || continue
    for d in $damages; do echo "$kind $d"; done
    for ((i = 1; i <= flips; i++)); do echo "$kind flip-$i"; done
  done
  stages=("$out"/demo/data/stg4/*.stg4_809)
  [[ " $only " == *" mutant "* ]] || mutants=0
  for ((i = 1; i <= mutants; i++)); do
    echo "mutant $(basename "${stages[$(((i - 1) % ${#stages[@]}))]}")@$i"
  done
} >"$out/cases.txt"

# run_case KIND DAMAGE: writes the case folder and its result line.
run_case() {
  local kind=$1 damage=$2 name dir game target frames keys answers extra=()
  name=$kind-${damage//[@\/]/_}
  dir=$out/cases/$name
  mkdir -p "$dir"
  game=$dir/game
  if [[ $kind == mutant ]]; then
    local stage=${damage%@*} seed=${damage#*@}
    target=data/stg4/$stage
    if ! "$damage_file" mutate-stage "$seed" "$out/demo/$target" "$dir/damaged" \
      >"$dir/damage.log" 2>&1; then
      echo "$kind mutate $damage skipped - - 0" >"$dir/result"
      return
    fi
  else
    target=${place[$kind]}
    if [[ $damage == none ]]; then
      cp "$out/base/$target" "$dir/damaged"
    elif ! "$damage_file" "$kind" "$damage" "$out/base/$target" "$dir/damaged" \
      >"$dir/damage.log" 2>&1; then
      echo "$kind ${damage%%-[0-9]*} $damage skipped - - 0" >"$dir/result"
      return
    fi
  fi
  case $kind in
    option | window) frames=60 keys="" answers="" ;;
    boot) frames=30 keys="" answers="" ;;
    database) frames=30 keys="" answers="" ;;
    story) frames=240 keys=$keydir/story.keys answers="" ;;
    challenge | ranking) frames=900 keys=$keydir/challenge.keys answers=text:CHA ;;
    replay) frames=450 keys=$keydir/replay.keys answers=file:$replay_name ;;
    stage) frames=450 keys=$keydir/stage.keys answers=file:demo-1.stg4_809 ;;
    mutant) frames=300 keys=$keydir/mutant.keys answers="" extra=("$target") ;;
  esac
  # The run, as a script that repeats it in a fresh copy of the game.
  {
    echo "#!/bin/sh"
    echo "# $kind, $damage: the run of the damage campaign again, in \${1:-a fresh folder}."
    echo "set -u"
    echo "game=\${1:-\$(mktemp -d)/game}"
    echo "rm -rf \"\$game\"; cp -r '$out/base' \"\$game\""
    echo "cp '$dir/damaged' \"\$game/$target\""
    [[ $kind != boot ]] || echo "sed -i 's/^Direct3D=.*/Direct3D=2/' \"\$game/System.ini\""
    echo "cd \"\$game\""
    echo "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1 PLAYER_BOX_ANSWERS='$answers' \\"
    echo "  '$player' --headless --frames $frames --trace ${keys:+--input '$keys'} --project . ${extra[*]:-}"
  } >"$dir/repro.sh"
  cp -r "$out/base" "$game"
  cp "$dir/damaged" "$game/$target"
  [[ $kind != boot ]] || sed -i 's/^Direct3D=.*/Direct3D=2/' "$game/System.ini"
  local rc=0
  (cd "$game" && PLAYER_BOX_ANSWERS=$answers timeout -k 5 "$timeout_s" "$player" --headless \
    --frames "$frames" --trace ${keys:+--input "$keys"} --project . "${extra[@]}" \
    >"$dir/out" 2>"$dir/err" </dev/null) || rc=$?
  [[ ! -f $game/Report_Game.txt ]] ||
    iconv -f CP932 -t UTF-8 "$game/Report_Game.txt" >"$dir/report.txt" 2>/dev/null || true
  local played boxes fatal class
  played=$(grep -c '^frame=' "$dir/out" || true)
  boxes=$(grep -c '^\[box\]' "$dir/err" || true)
  fatal=$(grep -c '^\[box\].*ゲームのデータに誤りがあるため終了します' "$dir/err" || true)
  if [[ $rc == 124 || $rc == 137 ]]; then
    class=crash  # the timeout: a hang
  elif ((rc > 128)); then
    class=crash
  elif ((rc != 0 || fatal > 0)); then
    class=closed
  elif ((boxes > 0)); then
    class=refused
  else
    class=played
  fi
  local group=${damage%%-[0-9]*}
  [[ $kind != mutant ]] || group=mutate
  # The first box, for the list of closes.
  grep -m1 '^\[box\]' "$dir/err" | sed 's/^\[box\] //; s/ -> [A-Za-z]*$//' >"$dir/box" || true
  # Whether the run report names the damaged file.
  local named=0
  [[ ! -f $dir/report.txt ]] || ! grep -qF "$(basename "$target")" "$dir/report.txt" || named=1
  echo "$kind $group $damage $class $rc $played/$frames $named" >"$dir/result"
  # The game folder stays for closes and crashes only.
  [[ $class == closed || $class == crash ]] || rm -rf "$game"
}
export out player damage_file timeout_s keydir replay_name
export -f run_case
# Associative arrays do not cross into the children: the places again.
export PLACES
PLACES=$(for k in "${!place[@]}"; do echo "$k=${place[$k]}"; done)
n=$(wc -l <"$out/cases.txt")
echo "--- $n cases, $jobs at a time ($out/cases)"
xargs -P "$jobs" -L 1 bash -c '
  declare -A place
  while IFS== read -r k v; do place[$k]=$v; done <<<"$PLACES"
  run_case "$@"' _ <"$out/cases.txt"

# ---- summary ------------------------------------------------------------
cat "$out"/cases/*/result >"$out/results.txt"
{
  echo "damage campaign: $(date -u '+%Y-%m-%d %H:%M UTC'), $(git -C "$top" rev-parse --short HEAD 2>/dev/null || echo '?'), $n cases in $(( $(date +%s) - start )) s"
  echo
  awk '
    BEGIN {
      nk = split("option boot window story challenge ranking replay stage database mutant", kinds, " ")
      nd = split("none surplus-field surplus-string version0 huge-count cut-version cut-block cut-half cut-last flip mutate", damages, " ")
      nc = split("played refused closed crash skipped", classes, " ")
    }
    { count[$1, $2, $4]++; named[$1, $2] += $7; seen[$1, $2] = 1; total[$4]++; alln += $7 }
    END {
      printf "%-10s %-15s", "file", "damage"
      for (c = 1; c <= nc; c++) printf " %8s", classes[c]
      printf " %8s\n", "reported"
      for (k = 1; k <= nk; k++)
        for (d = 1; d <= nd; d++) {
          if (!((kinds[k], damages[d]) in seen)) continue
          printf "%-10s %-15s", kinds[k], damages[d]
          for (c = 1; c <= nc; c++) printf " %8d", count[kinds[k], damages[d], classes[c]]
          printf " %8d\n", named[kinds[k], damages[d]]
        }
      printf "%-10s %-15s", "all", ""
      for (c = 1; c <= nc; c++) printf " %8d", total[classes[c]]
      printf " %8d\n", alln
    }' "$out/results.txt"
  echo
  echo "first boxes of the runs, per file kind (count, text):"
  while read -r kind _ damage _; do
    name=$kind-${damage//[@\/]/_}
    [[ ! -s $out/cases/$name/box ]] || echo "$kind	$(head -n 1 "$out/cases/$name/box")"
  done <"$out/results.txt" | sort | uniq -c | sed 's/^/  /'
  echo
  echo "closes and crashes (case folder: damaged file, out, err, report.txt, repro.sh):"
  while read -r kind _ damage class rc frames _; do
    [[ $class == closed || $class == crash ]] || continue
    name=$kind-${damage//[@\/]/_}
    printf '  %-7s %-9s %-26s exit %-3s frames %-9s %s\n    %s\n' "$class" "$kind" "$damage" \
      "$rc" "$frames" "$(head -n 1 "$out/cases/$name/box")" \
      "$out/cases/$name/repro.sh"
  done <"$out/results.txt"
} | tee "$out/summary.txt"

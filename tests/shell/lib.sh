# Sourced first by the scripted tests (tests/shell/*.sh, tests/tools/*.sh):
# the pieces they all need.  Plain sh.  A check that fails prints what it
# saw and ends the script with status 1.
#   absolute PATH     PATH made absolute
#   scratch           makes the scratch folder `work`, removed at exit
#   at_exit COMMAND   runs COMMAND at exit too, before `work` is removed
#                     (e.g. kills what the script left running)
#   need_jq           ends the script unless jq is there
#   holds JSON FILTER ends the script unless jq's FILTER holds on the file
#                     JSON; prints the filter and the file
#   has_line LINE FILE...
#                     ends the script unless the first FILE has LINE as a
#                     whole line; prints LINE and each FILE
#   i32 VALUE...      prints each VALUE as 4 bytes, little-endian
#   i16 VALUE...      prints each VALUE as 2 bytes, little-endian
#   runs_limited KIB PROGRAM
#                     whether PROGRAM starts (its --help) under a limit of
#                     KIB KiB on the address space: not where no limit can
#                     be set, nor in a sanitized build, whose shadow memory
#                     cannot start under one
#   limited KIB COMMAND...
#                     runs COMMAND under a limit of KIB KiB on the address
#                     space (none when KIB is empty); status 1 where the
#                     limit cannot be set
# Reading a trace (--trace: a line "frame=N kind=K step=S ..." for each
# frame, K the scene's kind, S its step; "-" while the new scene is not
# made yet):
#   steps TRACE       the scenes' kinds and steps "K S", each once per
#                     visit, joined by ';'
#   first_frame TRACE KIND STEP
#                     the line number of the first frame of scene KIND at
#                     STEP (empty when there is none)
#   frames_in TRACE KIND STEP
#                     the frame lines of scene KIND at STEP, without
#                     their frame numbers
absolute() {
  echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}

scratch() {
  work=$(mktemp -d)
  at_exit_command=:
  trap 'eval "$at_exit_command"; rm -rf "$work"' EXIT
}

at_exit() {
  at_exit_command=$1
}

need_jq() {
  command -v jq >/dev/null || { echo "jq is needed (tools/install-deps.sh installs it)"; exit 1; }
}

holds() {
  jq -e "$2" "$1" >/dev/null || { echo "$1: $2 does not hold"; cat "$1"; exit 1; }
}

has_line() {
  has_line_text=$1
  shift
  grep -qxF "$has_line_text" "$1" && return
  echo "missing: $has_line_text"
  for has_line_file in "$@"; do
    echo "--- $has_line_file"
    cat "$has_line_file"
  done
  exit 1
}

i32() {
  for i32_value in "$@"; do
    printf "\\$(printf %03o $((i32_value & 255)))\\$(printf %03o $((i32_value >> 8 & 255)))"
    printf "\\$(printf %03o $((i32_value >> 16 & 255)))\\$(printf %03o $((i32_value >> 24 & 255)))"
  done
}

i16() {
  for i16_value in "$@"; do
    printf "\\$(printf %03o $((i16_value & 255)))\\$(printf %03o $((i16_value >> 8 & 255)))"
  done
}

runs_limited() {
  # (The program is not the last command of the probe's shell, so that its
  # end by a signal is told there, to /dev/null.)
  sh -c 'ulimit -v "$1" || exit 1; "$2" --help; exit $?' sh "$1" "$2" >/dev/null 2>&1
}

limited() {
  limited_kib=$1
  shift
  (if [ -n "$limited_kib" ]; then ulimit -v "$limited_kib" || exit 1; fi; exec "$@")
}

steps() {
  grep '^frame=' "$1" | sed 's/^frame=[0-9]* kind=\([0-9]*\) step=\([-0-9]*\).*/\1 \2/' |
    uniq | tr '\n' ';'
}

first_frame() {
  grep -n "^frame=[0-9]* kind=$2 step=$3 " "$1" | head -n 1 | cut -d: -f1
}

frames_in() {
  grep "^frame=[0-9]* kind=$2 step=$3 " "$1" | sed 's/^frame=[0-9]* //'
}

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
#   spellings N PATH  N spellings of one game path, one a line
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

# The bytes as octal escapes made by the shell's own arithmetic: no
# process is started for them (a fork costs much on a busy machine).
le_bytes() {
  le_bytes_format=
  le_bytes_shift=0
  while [ $le_bytes_shift -lt $(($2 * 8)) ]; do
    le_bytes_byte=$(($1 >> le_bytes_shift & 255))
    le_bytes_format="$le_bytes_format\\$((le_bytes_byte >> 6))$((le_bytes_byte >> 3 & 7))$((le_bytes_byte & 7))"
    le_bytes_shift=$((le_bytes_shift + 8))
  done
  printf "$le_bytes_format"
}

i32() {
  for i32_value in "$@"; do le_bytes "$i32_value" 4; done
}

i16() {
  for i16_value in "$@"; do le_bytes "$i16_value" 2; done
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

# spellings N PATH: the first N spellings of PATH (lower case, '\' between
# folders), one a line: the n-th with the case of its letters by the bits
# of n, every third with ".\" before it, every third with "FOLDER\..\".
spellings() {
  SPELT=$2 awk -v count="$1" 'BEGIN {
    s = ENVIRON["SPELT"]
    for (n = 0; n < count; n++) {
      out = ""; bit = 1
      for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c ~ /[a-z]/) { if (int(n / bit) % 2 == 1) c = toupper(c); bit *= 2 }
        out = out c
      }
      if (n % 3 == 1) out = ".\\" out
      if (n % 3 == 2) out = substr(s, 1, index(s, "\\") - 1) "\\..\\" out
      print out
    }
  }'
}

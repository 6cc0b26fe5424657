#!/bin/sh
# A literal "..."_sj with a character CP932 lacks, or with bytes that are
# not UTF-8, stops the compiler with a message that says which; a good one
# compiles.  Usage: cp932_literal_errors.sh COMPILER SOURCE_DIR
set -eu
compiler=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# try NAME TEXT EXPECTED: compiles a unit holding TEXT; EXPECTED is "ok" or
# the name the error must show.
try() {
  printf '#include "platform/cp932_literal.h"\nconst char* p = %s;\n' "$2" > "$work/$1.cpp"
  if "$compiler" -std=c++20 -fsyntax-only -I "$top" "$work/$1.cpp" > "$work/$1.log" 2>&1; then
    [ "$3" = ok ] && return 0
    echo "$1: compiled, but should have stopped with $3"
  else
    [ "$3" != ok ] && grep -q "$3" "$work/$1.log" && return 0
    echo "$1: expected $3, got:"
    cat "$work/$1.log"
  fi
  exit 1
}

try good '"表示ソ\n"_sj' ok
try accented '"café"_sj' CharacterHasNoCp932Form
try emoji '"😀"_sj' CharacterHasNoCp932Form
try tag '"\U000E0041"_sj' CharacterHasNoCp932Form
try raw_byte '"\x82\xA0"_sj' TextIsNotUtf8
try cut_short '"\xE3\x81"_sj' TextIsNotUtf8
echo "literals refuse what CP932 cannot hold"

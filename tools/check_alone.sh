#!/usr/bin/env bash
# Compiles alone, for its syntax and meaning only, every source file that a
# build compiles after another one, and fails naming the file when one does
# not compile: a file that uses a name of the project's without including
# the header that declares it, or that clang warns of (the builds' warning
# options, as errors).
#
#   tools/check_alone.sh [BUILD_DIR]
#
# The builds compile their sources in batches of sixteen (PLAYER_UNITY),
# where a file also sees every header an earlier file of its batch
# included, so a missing include goes unnoticed there.  The first file of
# each batch, and a file built apart (the fuzz entries), sees only its own
# includes and is left out.  This check is the cheap form of a build with
# PLAYER_UNITY=OFF: clang, nothing generated (-fsyntax-only), and the
# system libraries' headers (the standard library, SDL, FreeType,
# GoogleTest, ...) read once, precompiled into a prelude that every file
# starts with, its templates instantiated there once (without that, every
# file instantiated them again, a second a file).  So it checks the
# project's own headers, the ones that go missing in a batch; a missing
# standard header is left to tools/clang_check.sh (every file compiled
# alone, whole).  BUILD_DIR (build-alone/ by default) is configured as the
# builds are, for their batches, never built.  JOBS limits parallel
# compilers (all cores by default).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-alone}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
bash "$top/tools/install-deps.sh" clang

cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DPLAYER_BENCH=ON -DPLAYER_UNITY=ON -DPLAYER_WERROR=ON >/dev/null

# One set of flags for every file: the project's, with every target's
# include folders and definitions, and sized deallocation as g++ has it.
# The warnings are the builds' own, as errors (taken from the configured
# commands, so that they stay the same as CMakeLists.txt's): clang warns of
# things g++ does not, and nothing else builds shell/, tests/ or bench/
# with clang in CI.  The system libraries' headers are read as system
# headers, so their warnings stay unsaid.
read -ra warnings < <(jq -r '[.[0].command | splits(" +") | select(test("^-W"))] | join(" ")' \
  "$dir/compile_commands.json")
[[ " ${warnings[*]} " == *" -Werror "* ]] || {
  echo "check_alone.sh: no warning options in $dir/compile_commands.json" >&2
  exit 1
}
flags=(-std=c++20 -DNDEBUG -DGTEST_HAS_PTHREAD=1 -pthread -fwrapv -ffp-contract=off
       -fsized-deallocation -finput-charset=UTF-8 -I"$top" -I"$dir/fuzz/regress")
libraries=(sdl2 freetype2 vorbisfile vorbisenc fluidsynth)
for d in $(pkg-config --cflags-only-I "${libraries[@]}"); do
  [[ $d == -I/usr/include/x86_64-linux-gnu ]] || flags+=(-isystem "${d#-I}")
done
read -ra other < <(pkg-config --cflags-only-other "${libraries[@]}")
flags+=("${other[@]}")

# The prelude: every system header some source includes.
(cd "$top" &&
 find platform core ui media content project engine scene play shell tests bench tools fuzz \
      \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 grep -hE '^\s*#\s*include\s*<' |
   sed -E 's/^\s*#\s*include\s*(<[^>]+>).*/#include \1/' | sort -u) >"$dir/prelude.h"
clang++ "${flags[@]}" -w -fpch-instantiate-templates -x c++-header "$dir/prelude.h" \
  -o "$dir/prelude.pch"

# Every source a batch holds after its first, each once.
jq -r '.[].file | select(test("/Unity/unity_[0-9]+_cxx[.]cxx$"))' "$dir/compile_commands.json" |
  while read -r batch; do
    sed -n 's/^#include "\(.*\)"$/\1/p' "$batch" | tail -n +2
  done | sort -u >"$dir/alone.sources"
count=$(wc -l <"$dir/alone.sources")
log=$dir/alone.log
# Sixteen sources to a compiler process (each still a translation unit of
# its own: one process saves starting the compiler each time).
if ! xargs -r -P "$jobs" -n 16 clang++ "${flags[@]}" "${warnings[@]}" -include-pch "$dir/prelude.pch" \
       -fsyntax-only <"$dir/alone.sources" >"$log" 2>&1; then
  grep -E 'error' "$log" | head -n 40
  echo "check_alone.sh: a source does not compile alone, or clang warns of it" \
    "(the whole output: $log)" >&2
  exit 1
fi
echo "each of the $count sources a batch hides compiles alone, without a warning"

#!/usr/bin/env bash
# Compiles every source file alone, for its syntax and meaning only, and
# fails when one does not compile: a file that uses a name of the
# project's without including the header that declares it.
#
#   tools/check_alone.sh [BUILD_DIR]
#
# The builds compile their sources in batches of sixteen (PLAYER_UNITY),
# where a file also sees every header an earlier file of its batch
# included, so a missing include goes unnoticed there.  This check is the
# cheap form of a build with PLAYER_UNITY=OFF: clang, nothing generated
# (-fsyntax-only), and the system libraries' headers (the standard
# library, SDL, FreeType, GoogleTest, ...) read once, precompiled into a
# prelude that every file starts with.  So it checks the project's own
# headers, the ones that go missing in a batch; a missing standard header
# is left to tools/clang_check.sh (every file compiled alone, whole).
# BUILD_DIR (build-alone/ by default) is configured with PLAYER_UNITY=OFF
# for its list of sources, never built.  JOBS limits parallel compilers
# (all cores by default).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-alone}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
bash "$top/tools/install-deps.sh" clang

cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DPLAYER_BENCH=ON -DPLAYER_UNITY=OFF >/dev/null

# One set of flags for every file: the project's, with every target's
# include folders and definitions (the fuzz entries' own names aside).
# Warnings are left to the builds.
flags=(-std=c++20 -DNDEBUG -DGTEST_HAS_PTHREAD=1 -pthread -w -fwrapv -ffp-contract=off
       -finput-charset=UTF-8 -I"$top" -I"$dir/fuzz/regress")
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
clang++ "${flags[@]}" -x c++-header "$dir/prelude.h" -o "$dir/prelude.pch"

# Each source with its target's own definitions (-D) that the common set
# lacks.
jq -r '.[] | .file + ([.command | scan(" -DLLVMFuzzer[A-Za-z]+=[A-Za-z_]+")] | join(""))' \
  "$dir/compile_commands.json" >"$dir/alone.sources"
count=$(wc -l <"$dir/alone.sources")
log=$dir/alone.log
# Sixteen sources to a compiler process (each still a translation unit of
# its own: one process saves starting the compiler each time), except the
# fuzz entries, which take their own definitions.
grep -v -- ' -D' "$dir/alone.sources" >"$dir/alone.plain" || true
grep -- ' -D' "$dir/alone.sources" >"$dir/alone.defs" || true
check() {
  xargs -r -P "$jobs" "$@" clang++ "${flags[@]}" -include-pch "$dir/prelude.pch" -fsyntax-only
}
if ! { check -n 16 <"$dir/alone.plain" && check -L 1 <"$dir/alone.defs"; } >"$log" 2>&1; then
  grep -E 'error' "$log" | head -n 40
  echo "check_alone.sh: a source does not compile alone (the whole output: $log)" >&2
  exit 1
fi
echo "each of the $count sources compiles alone"

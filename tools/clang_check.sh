#!/usr/bin/env bash
# Builds everything (libraries, programs, tests, benchmarks) with clang in
# build-clang/, warnings as errors, and runs every test there.  g++ stays
# the compiler of tools/test.sh; this keeps the sources fit for clang's
# tools (sanitizers, libFuzzer, clang-tidy).  Every file is compiled alone
# (no batches), so each must include what it uses.  JOBS limits parallel
# jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" clang

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1
dir=$top/build-clang
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror \
  -DCMAKE_BUILD_TYPE=Release -DPLAYER_BENCH=ON -DPLAYER_UNITY=OFF >/dev/null
cmake --build "$dir" -j "$jobs"
(cd "$dir" && ctest --no-tests=error --output-on-failure -j "$jobs")
echo "clang builds everything without a warning and every test passes"

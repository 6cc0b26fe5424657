#!/usr/bin/env bash
# Installs what is missing, builds the player and runs it.
# Until the bundled demo game exists the player runs in build/run/ and
# leaves its run report there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYER_BENCH=ON >/dev/null
cmake --build "$top/build" --target player
mkdir -p "$top/build/run"
cd "$top/build/run"
"$top/build/shell/player" "$@"
echo "--- $top/build/run/Report_Game.txt"
cat Report_Game.txt

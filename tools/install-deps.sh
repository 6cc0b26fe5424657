#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the player need.
# Only what is missing is installed; run as root (or with sudo available).
# Extra sets by name: `clang` (clang 14, for tools/clang_check.sh); `fuzz`
# (clang 14 with libFuzzer and its sanitizer runtimes, for tools/fuzz.sh).
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ git jq
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev fonts-ipafont-gothic
  libvorbis-dev libfluidsynth-dev timgm6mb-soundfont
  # The General MIDI soundfont the music prefers (about 114 MiB to fetch);
  # without it the synthesizer takes FluidSynth's default one.
  fluid-soundfont-gm
  # A virtual X server and its tools, for the test of what the window
  # system is asked (tests/shell/window_map.sh).
  xvfb xauth x11-utils
)
for set in "$@"; do
  case $set in
    clang) packages+=(clang) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "install-deps.sh: unknown package set: $set" >&2; exit 1 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

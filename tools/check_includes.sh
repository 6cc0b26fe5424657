#!/usr/bin/env bash
# Checks every #include of the sources against the folder order
#   platform <- core <- ui <- media <- content <- project <- engine <- scene
#   <- play <- shell
# A folder includes only itself and the folders before it; tests/X follows
# X's rule and may also include tests/ helpers; bench/, tools/ and fuzz/ sit
# on top.
# The system libraries' headers (SDL, FreeType, iconv, vorbis, ogg,
# FluidSynth) belong to platform/ alone, and so do the POSIX headers but in
# tests, bench/ and tools/.
# Prints each offending line and exits 1 when there is one.
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"

layers=(platform core ui media content project engine scene play shell)
declare -A rank_of
for i in "${!layers[@]}"; do rank_of[${layers[$i]}]=$i; done
rank() { echo "${rank_of[$1]:--1}"; }

library_header='^(SDL|SDL2/|ft2build\.h|freetype/|iconv\.h|vorbis/|ogg/|fluidsynth)'
posix_header='^(unistd\.h|sys/|fcntl\.h|dirent\.h|pthread\.h|dlfcn\.h|strings\.h|signal\.h|poll\.h)'

bad=0
complain() {
  echo "$1: $2"
  bad=1
}

# Only the include lines are read: one grep over every source, "file:line".
prev=
while IFS= read -r entry; do
  file=${entry%%:*}
  line=${entry#*:}
  if [[ $file != "$prev" ]]; then
    prev=$file
    # The folder whose rule applies: tests/X/... follows X.
    first=${file%%/*}
    rest=${file#*/}
    owner=$first
    if [[ $first == tests ]]; then owner=${rest%%/*}; fi
    own_rank=${rank_of[$owner]:--1}
    top_level=0
    if [[ $first == bench || $first == tools || $owner == support || $own_rank -lt 0 ]]; then
      top_level=1
    fi
  fi

  if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
    header=${BASH_REMATCH[1]}
    if [[ $first != platform ]]; then
      if [[ $header =~ $library_header ]]; then
        complain "$file" "$line (system library headers belong to platform/)"
      elif [[ $top_level == 0 && $first != tests && $header =~ $posix_header ]]; then
        complain "$file" "$line (system headers belong to platform/)"
      fi
    fi
  elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
    header=${BASH_REMATCH[1]}
    target=${header%%/*}
    if [[ $target == "$header" ]]; then
      complain "$file" "$line (include from the top: folder/name.h)"
      continue
    fi
    if [[ $target == tests ]]; then
      [[ $first == tests || $first == bench || $first == tools || $first == fuzz ]] ||
        complain "$file" "$line (test helpers are for tests/)"
      continue
    fi
    [[ $top_level == 1 ]] && continue
    target_rank=${rank_of[$target]:--1}
    if [[ $target_rank -lt 0 ]]; then
      complain "$file" "$line (not a layer folder)"
    elif [[ $target_rank -gt $own_rank ]]; then
      complain "$file" "$line ($owner/ may not include $target/)"
    fi
  fi
done < <(find platform core ui media content project engine scene play shell \
              tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort |
         xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include' || true)

if [[ $bad == 1 ]]; then
  echo "include order broken"
  exit 1
fi
echo "every include follows the folder order"

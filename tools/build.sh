#!/usr/bin/env bash
# Configures (once) and builds, incrementally, one build folder of one type:
#   tools/build.sh [folder [type [target...]]]
# folder defaults to build/ and type to Debug; with targets named, only those
# and what they need are built. A folder configured for another type is
# configured again for the one asked for.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/${1:-build}"
type="${2:-Debug}"
targets=("${@:3}")
cached=""
if [[ -f "$build/CMakeCache.txt" ]]; then
  cached="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type"
elif [[ "$cached" != "$type" ]]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="$type"
fi
cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}" ${targets[@]:+--target "${targets[@]}"}

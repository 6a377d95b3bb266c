#!/usr/bin/env bash
# Configures (once) and builds into build/, incrementally.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VELMORA_BUILD_TYPE:-Debug}"
fi
cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}"

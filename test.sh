#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ as a Debug build
# (assertions on), and runs every test on the offscreen platform.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh" build Debug
export QT_QPA_PLATFORM=offscreen
cd "$here/build"
ctest --output-on-failure --parallel "${VELMORA_JOBS:-$(nproc)}" "$@"

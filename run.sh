#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
exec "$here/build/velmora" "$@"

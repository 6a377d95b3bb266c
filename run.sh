#!/usr/bin/env bash
# Installs what is missing, builds the application optimized (Release, in
# build-release/), and starts it against the fixture content server, which
# serves the sample library on 127.0.0.1 and stops when the application exits.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/install-deps.sh"
build="$here/build-release"
"$here/tools/build.sh" build-release Release velmora velmora-fixture-server

# Both sides sign with the same values: the fixture's own unless given.
export VELMORA_SIGNING_CONSTANT="${VELMORA_SIGNING_CONSTANT:-TESTSIGNKEY01}"
export VELMORA_CONTACT_ADDRESS="${VELMORA_CONTACT_ADDRESS:-content-team@velmora.example}"

coproc fixture { exec "$build/velmora-fixture-server"; }
fixture_pid=$fixture_PID
stop_fixture() { kill "$fixture_pid" 2>/dev/null || true; }
trap stop_fixture EXIT
trap 'exit 1' INT TERM HUP
line=""
read -r -t 20 line <&"${fixture[0]}" || true
if [[ "$line" != VELMORA_ENDPOINT=* ]]; then
  echo "run.sh: the fixture content server did not start" >&2
  exit 1
fi
export VELMORA_ENDPOINT="${line#VELMORA_ENDPOINT=}"
echo "run.sh: content server at $VELMORA_ENDPOINT" >&2
"$build/velmora" "$@"

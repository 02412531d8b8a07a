#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the test programs: the
# target qb_programs, unless QB_BUILD_TARGETS names others) and starts the
# designer with the given arguments, e.g. ./run.sh  or
# ./run.sh -Print examples/sample-labels.qbx
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="${QB_BUILD_DIR:-$top/build}"
export QB_BUILD_DIR="$build"
"$top/scripts/install-deps.sh"
QB_BUILD_TARGETS="${QB_BUILD_TARGETS:-qb_programs}" "$top/scripts/build.sh" >&2
# Without a display (a server, a terminal session) printing still works.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
export QUILBAR_HOME="${QUILBAR_HOME:-$build/bin}"
exec "$build/bin/quilbar" "$@"

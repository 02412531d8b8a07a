#!/usr/bin/env bash
# Configures (once) and builds Quilbar into ./build (or $QB_BUILD_DIR) through
# ccache; arguments go to the first configuration (e.g. -DQB_SANITIZE=ON).
# QB_BUILD_TARGETS names the targets to build when not all of them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
export CCACHE_DIR="${CCACHE_DIR:-${HOME:-/tmp}/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Clones in other folders (CI) share the cache: paths are hashed relative to the top.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
# QB_BUILD_TARGETS (space-separated) builds only those targets.
targets=()
for target in ${QB_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"

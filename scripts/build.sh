#!/usr/bin/env bash
# Configures (once) and builds Quilbar into ./build (or $QB_BUILD_DIR) through
# ccache; arguments go to the first configuration (e.g. -DQB_SANITIZE=ON).
# QB_BUILD_TARGETS names the targets to build when not all of them.
# QB_WERROR=ON makes warnings errors (CI sets it; a user's build only warns).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
export CCACHE_DIR="${CCACHE_DIR:-${HOME:-/tmp}/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Clones in other folders (CI) share the cache: paths are hashed relative to the top.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# Every object's hash takes in its precompiled header (up to 200 MB):
# with the inode cache ccache hashes each file once while it is unchanged,
# not once per object. A build with an empty cache took 6 % more CPU than
# one without ccache this way, 22 % without it; a build from a full cache
# an eighth of the CPU.
export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
# Line tables only: every one of the 15 test programs (one a folder of
# tests/) links most of the designer, and full debug information made the
# build folder grow past 15 GB
# (enough to fill a CI machine's disk); file and line stay in backtraces. A
# folder for gdb sessions is configured with -g of its own.
case "${QB_WERROR:-OFF}" in
  ON | on | 1 | true | TRUE | yes) werror=ON ;;
  *) werror=OFF ;;
esac
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DQB_WERROR="$werror" "$@"
elif ! grep -qx "QB_WERROR:BOOL=$werror" "$build/CMakeCache.txt"; then
  # A folder configured before keeps its settings, but not a stale -Werror.
  cmake "$build" -DQB_WERROR="$werror" >/dev/null
fi
# QB_BUILD_TARGETS (space-separated) builds only those targets; QB_JOBS caps
# the parallel jobs (default: one per processor), for several builds at once.
targets=()
for target in ${QB_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j "${QB_JOBS:-$(nproc)}" "${targets[@]}"

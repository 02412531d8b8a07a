#!/usr/bin/env bash
# Builds the named targets in the instrumented build folder build-asan/ (or
# $QB_ASAN_BUILD_DIR): clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in every object, libFuzzer's coverage in the folder libraries, -O1 (test
# code -O0) with line tables only (reports keep file and line at a fraction
# of the cost of full debug information), through ccache. scripts/sanitize.sh (the
# sanitized tests and the seed replays) and scripts/fuzz.sh (the fuzz
# programs) both build here, so that the libraries are built once for both.
# Usage: scripts/build-instrumented.sh <targets...>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_ASAN_BUILD_DIR:-$top/build-asan}"
# A folder configured otherwise (an older gcc sanitizer build) starts anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^QB_FUZZ:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "build-instrumented: $build was configured without the fuzz instrumentation: configuring it anew"
  rm -rf "$build"
fi
flags="-O1 -gline-tables-only -DNDEBUG"
# Test code at -O0 (cmake/QuilbarTargets.cmake says why); a folder
# configured before takes it too.
test_level=-O0
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "QB_TEST_OPTIMIZATION:STRING=$test_level" "$build/CMakeCache.txt"; then
  cmake "$build" -DQB_TEST_OPTIMIZATION="$test_level" >/dev/null
fi
CC=clang CXX=clang++ QB_BUILD_DIR="$build" QB_BUILD_TARGETS="$*" "$top/scripts/build.sh" \
  -DQB_SANITIZE=ON -DQB_FUZZ=ON -DQB_BENCHMARKS=OFF -DQB_TEST_OPTIMIZATION="$test_level" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags"

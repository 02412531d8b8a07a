#!/usr/bin/env bash
# Builds the benchmark programs (bench/*_bench.cpp, QB_BENCHMARKS) into
# build/bench/ (or $QB_BUILD_DIR/bench/) and runs the one named with its
# arguments, e.g. scripts/bench.sh bench_print_images examples/sample-labels.qbx;
# without a name it only builds them and lists them. The tests never build
# them: ./test.sh leaves QB_BENCHMARKS off.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
export QB_BUILD_DIR="$build"
"$top/scripts/install-deps.sh"
# The benchmarks and the designer (bench/glabels_compare.sh prints with it).
export QB_BUILD_TARGETS="qb_benchmarks quilbar qb_program_folder"
if [ -f "$build/CMakeCache.txt" ]; then
  grep -qx 'QB_BENCHMARKS:BOOL=ON' "$build/CMakeCache.txt" || cmake "$build" -DQB_BENCHMARKS=ON >/dev/null
  "$top/scripts/build.sh"
else
  "$top/scripts/build.sh" -DQB_BENCHMARKS=ON
fi
if [ $# -eq 0 ]; then
  echo "bench: built into $build/bench:"
  ls "$build/bench"
  exit 0
fi
program=$1
shift
exec "$build/bench/$program" "$@"

#!/usr/bin/env bash
# Builds the model tests (the barcode, document and file test programs) and
# the fuzz programs' seed replays with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $QB_ASAN_BUILD_DIR),
# through ccache and only those targets, and runs them; any fault the
# sanitizers see stops its program and fails the run. Skips are checked as
# test.sh checks them (scripts/run-ctest.sh). Arguments go to ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_ASAN_BUILD_DIR:-$top/build-asan}"
labels=(barcode document file)

targets=()
for label in "${labels[@]}"; do
  for source in "$top"/tests/"$label"/*_test.cpp; do
    [ -e "$source" ] && targets+=("${label}_$(basename "$source" _test.cpp)")
  done
done
for source in "$top"/fuzz/*_fuzz.cpp; do
  [ -e "$source" ] && targets+=("fuzz_$(basename "$source" _fuzz.cpp)_seeds")
done

echo "sanitize: building ${#targets[@]} programs into $build"
# -O1 with line tables only: the reports keep file and line, and a cold build
# costs far less than the optimised build with full debug information.
QB_BUILD_DIR="$build" QB_BUILD_TARGETS="${targets[*]}" "$top/scripts/build.sh" \
  -DQB_SANITIZE=ON -DQB_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

label_pattern="^($(IFS='|'; echo "${labels[*]}")|fuzz_seeds)\$"
exec "$top/scripts/run-ctest.sh" "$build" sanitized -L "$label_pattern" "$@"

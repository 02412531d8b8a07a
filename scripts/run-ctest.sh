#!/usr/bin/env bash
# Runs ctest in a build folder with widgets offscreen, then lists the skipped
# tests (scripts/check-skips.sh: under CI=true a skip that
# tests/skips-allowed.txt does not list fails). Fails when a test failed or
# such a skip was found.
# Usage: scripts/run-ctest.sh <build folder> <label for the count line> [ctest arguments]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: run-ctest.sh <build folder> <label> [ctest arguments]}
label=${2:?usage: run-ctest.sh <build folder> <label> [ctest arguments]}
shift 2
results="$build/ctest-results.xml"

export QT_QPA_PLATFORM=offscreen
cd "$build"
rm -f "$results"
test_status=0
ctest --output-on-failure --no-tests=error -j "${QB_JOBS:-$(nproc)}" --output-junit "$results" "$@" || test_status=$?
skip_status=0
if [ -f "$results" ]; then
  "$top/scripts/check-skips.sh" "$results" "$label" || skip_status=$?
fi
if [ "$test_status" -ne 0 ]; then exit "$test_status"; fi
exit "$skip_status"

#!/usr/bin/env bash
# Installs what is missing, builds, starts the services the tests use, runs
# the fuzz programs for a short time (when there are any) and then every test
# with widgets offscreen. Arguments go to ctest (e.g. ./test.sh -R platform_).
# QB_BUILD_DIR chooses the build folder (default build/); QB_FUZZ_SECONDS=0
# leaves the fuzzing out. The skipped tests are listed at the end; under
# CI=true one that tests/skips-allowed.txt does not list fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="${QB_BUILD_DIR:-$top/build}"
export QB_BUILD_DIR="$build"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
for service in "$top"/scripts/test-services/*.sh; do
  [ -e "$service" ] || continue
  # shellcheck disable=SC1090
  source "$service"
done

fuzz_status=0
fuzz_report="$build/fuzz-report.txt"
rm -f "$fuzz_report"
fuzzers=("$top"/fuzz/*_fuzz.cpp)
if [ -e "${fuzzers[0]}" ] && [ "${QB_FUZZ_SECONDS:-20}" != "0" ]; then
  "$top/scripts/fuzz.sh" >"$fuzz_report" 2>&1 || fuzz_status=$?
  cat "$fuzz_report"
fi

# A failed fuzz run still fails; so does, under CI=true, a skipped test that
# tests/skips-allowed.txt does not list (scripts/run-ctest.sh).
test_status=0
"$top/scripts/run-ctest.sh" "$build" tests "$@" || test_status=$?
# The fuzz report again after the long test log, so that its end tells.
if [ "$fuzz_status" -ne 0 ]; then
  echo "fuzz: a fuzz program failed; its report once more:"
  cat "$fuzz_report"
fi
if [ "$test_status" -ne 0 ]; then exit "$test_status"; fi
exit "$fuzz_status"

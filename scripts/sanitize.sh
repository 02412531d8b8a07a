#!/usr/bin/env bash
# Builds the tests of every library that reads outside input (barcode,
# document, file, data, render, print) and the fuzz programs in the
# instrumented folder (scripts/build-instrumented.sh: AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them: the tests, and each fuzz
# program once over its seeds (fuzz/corpus/<name>/). Any fault the
# sanitizers see stops its program and fails the run. Skips are checked as
# test.sh checks them (scripts/run-ctest.sh). Arguments go to ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_ASAN_BUILD_DIR:-$top/build-asan}"
labels=(barcode document file data render print)

targets=(qb_fuzzers)
for label in "${labels[@]}"; do targets+=("qb_${label}_tests"); done

echo "sanitize: building the tests of ${labels[*]} and the fuzz programs into $build"
QB_ASAN_BUILD_DIR="$build" "$top/scripts/build-instrumented.sh" "${targets[@]}"

# The data and printing tests reach the services test.sh starts.
for service in "$top"/scripts/test-services/*.sh; do
  [ -e "$service" ] || continue
  # shellcheck disable=SC1090
  source "$service"
done

label_pattern="^($(IFS='|'; echo "${labels[*]}")|fuzz_seeds)\$"
"$top/scripts/run-ctest.sh" "$build" sanitized -L "$label_pattern" "$@"

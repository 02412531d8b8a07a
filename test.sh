#!/usr/bin/env bash
# Installs what is missing, builds, starts the services the tests use, runs
# the fuzz programs for a short time (when there are any) and then every test
# with widgets offscreen. Arguments go to ctest (e.g. ./test.sh -R platform_).
# QB_BUILD_DIR chooses the build folder (default build/); QB_FUZZ_SECONDS=0
# leaves the fuzzing out.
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
fuzzers=("$top"/fuzz/*_fuzz.cpp)
if [ -e "${fuzzers[0]}" ] && [ "${QB_FUZZ_SECONDS:-20}" != "0" ]; then
  "$top/scripts/fuzz.sh" || fuzz_status=$?
fi

export QT_QPA_PLATFORM=offscreen
cd "$build"
# ctest's summary stays the last thing printed; a failed fuzz run still fails.
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
exit "$fuzz_status"

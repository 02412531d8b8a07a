#!/usr/bin/env bash
# Builds the libFuzzer programs (fuzz/*_fuzz.cpp) in the instrumented folder
# (scripts/build-instrumented.sh) and runs each for QB_FUZZ_SECONDS seconds
# (default 20), QB_JOBS at a time, starting from its seeds fuzz/corpus/<name>/.
# New inputs go to build-asan/corpus/<name>/, crashes to
# build-asan/artifacts/. QB_FUZZ_SEED fixes the random seed; under CI=true it
# is 1 unless given, so that a run that passed here passes there (long random
# runs belong outside CI).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_ASAN_BUILD_DIR:-$top/build-asan}"
seconds="${QB_FUZZ_SECONDS:-20}"
jobs="${QB_JOBS:-$(nproc)}"

# What every program is given: a memory limit that an input blowing up its
# reader's memory runs into, and a time limit per input.
default_flags=(-rss_limit_mb=2048 -timeout=10)
# Flags of single programs, after the defaults (the later flag counts): a
# reader whose bound on memory is part of its promise gets the limit that
# holds it to that, and the input size that shows a blow-up.
declare -A program_flags=(
  # [data_text_table]="-rss_limit_mb=512 -max_len=1048576"
)

mkdir -p "$build"
if ! QB_ASAN_BUILD_DIR="$build" "$top/scripts/build-instrumented.sh" qb_fuzzers >"$build/fuzz-build.log" 2>&1; then
  echo "fuzz: the fuzz programs do not build (log: $build/fuzz-build.log)"
  grep -E 'error|FAILED' "$build/fuzz-build.log" | head -n 40
  exit 1
fi

seed="${QB_FUZZ_SEED:-}"
if [ -z "$seed" ] && [ "${CI:-}" = "true" ]; then seed=1; fi
seed_flag=()
if [ -n "$seed" ]; then seed_flag=(-seed="$seed"); fi

# fuzz_one <name>: one program's run; its report goes to fuzz-<name>.log.
fuzz_one() {
  local name=$1 corpus="$build/corpus/$1" log="$build/fuzz-$1.log"
  local extra=()
  read -r -a extra <<<"${program_flags[$name]:-}"
  mkdir -p "$corpus"
  # fontconfig keeps its caches for the life of the process.
  LSAN_OPTIONS="suppressions=$top/cmake/lsan.supp:print_suppressions=0" \
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" "${seed_flag[@]}" "${default_flags[@]}" "${extra[@]}" \
    -artifact_prefix="$build/artifacts/$name-" "$corpus" "$top/fuzz/corpus/$name" >"$log" 2>&1
}

report() {
  local name=$1 status=$2 log="$build/fuzz-$1.log"
  if [ "$status" -eq 0 ]; then
    echo "fuzz: $name passed ($(grep -o 'Done [0-9]* runs' "$log" | tail -1 || echo 'no run count'))"
    return
  fi
  echo "fuzz: $name FAILED (log: $log)"
  tail -n 40 "$log"
  # A small input that failed is printed whole, so that a run whose
  # folder is gone can still be replayed.
  for artifact in "$build/artifacts/$name-"*; do
    [ -f "$artifact" ] && [ "$(stat -c %s "$artifact")" -le 4096 ] || continue
    echo "fuzz: $(basename "$artifact") as base64: $(base64 -w0 "$artifact")"
  done
}

mkdir -p "$build/artifacts"
names=()
for source in "$top"/fuzz/*_fuzz.cpp; do names+=("$(basename "$source" _fuzz.cpp)"); done
status=0
declare -A running=()
# Waits for one running program and reports it.
reap() {
  local finished result
  wait -n -p finished && result=0 || result=$?
  report "${running[$finished]}" "$result"
  [ "$result" -eq 0 ] || status=1
  unset "running[$finished]"
}
for name in "${names[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ]; do reap; done
  fuzz_one "$name" &
  running[$!]=$name
done
while [ "${#running[@]}" -gt 0 ]; do reap; done
exit "$status"

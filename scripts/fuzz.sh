#!/usr/bin/env bash
# Builds the libFuzzer programs (fuzz/*_fuzz.cpp) with clang into build-fuzz/
# and runs each for QB_FUZZ_SECONDS seconds (default 20), starting from its
# seed corpus tests/data/fuzz/<name>/ when there is one. New inputs go to
# build-fuzz/corpus/<name>/, crashes to build-fuzz/artifacts/. QB_FUZZ_SEED
# fixes the random seed; under CI=true it is 1 unless given, so that a run
# that passed here passes there (long random runs belong outside CI).
# Every program runs with a memory limit that catches a twenty-fold
# blow-up of its largest input: inputs of up to QB_FUZZ_MAX_LEN bytes
# (default 1 MiB), and a resident limit of what the program takes on an
# empty input plus twenty times that length plus QB_FUZZ_RSS_MARGIN_MB
# (default 64) for the allocator; a single allocation over the limit fails
# too. AddressSanitizer's quarantine of freed memory is kept small
# (16 MB) so that it does not count as growth.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${QB_FUZZ_SECONDS:-20}"
export CCACHE_DIR="${CCACHE_DIR:-${HOME:-/tmp}/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQB_FUZZ=ON -DQB_BENCHMARKS=OFF >/dev/null
fi
if ! cmake --build "$build" --target qb_fuzzers -j "${QB_JOBS:-$(nproc)}" >"$build/build.log" 2>&1; then
  echo "fuzz: the fuzz programs do not build (log: $build/build.log)"
  grep -E 'error|FAILED' "$build/build.log" | head -n 40
  exit 1
fi

seed="${QB_FUZZ_SEED:-}"
if [ -z "$seed" ] && [ "${CI:-}" = "true" ]; then seed=1; fi
seed_flag=()
if [ -n "$seed" ]; then seed_flag=(-seed="$seed"); fi

max_len="${QB_FUZZ_MAX_LEN:-1048576}"
margin_mb="${QB_FUZZ_RSS_MARGIN_MB:-64}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
empty_corpus=$(mktemp -d)
trap 'rm -rf "$empty_corpus"' EXIT

# What a fuzz program holds before its first input: libFuzzer's "rss:" on
# a run of nothing.
baseline_rss_mb() {
  local rss
  rss=$(LSAN_OPTIONS="suppressions=$top/cmake/lsan.supp:print_suppressions=0" \
    "$1" -runs=0 "$empty_corpus" 2>&1 | grep -o 'rss: [0-9]*Mb' | tail -n 1 | grep -o '[0-9]*' || true)
  echo "${rss:-256}"
}

mkdir -p "$build/artifacts"
status=0
for source in "$top"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  if [ -d "$top/tests/data/fuzz/$name" ]; then seeds=("$top/tests/data/fuzz/$name"); fi
  log="$build/fuzz-$name.log"
  program="$build/fuzz/fuzz_$name"
  rss_limit=$(( $(baseline_rss_mb "$program") + 20 * ((max_len + 1048575) / 1048576) + margin_mb ))
  # fontconfig keeps its caches for the life of the process.
  if LSAN_OPTIONS="suppressions=$top/cmake/lsan.supp:print_suppressions=0" \
      "$program" -max_total_time="$seconds" "${seed_flag[@]}" -timeout=10 -max_len="$max_len" \
      -rss_limit_mb="$rss_limit" -malloc_limit_mb="$rss_limit" \
      -artifact_prefix="$build/artifacts/$name-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz: $name passed ($(grep -o 'Done [0-9]* runs' "$log" | tail -1 || echo 'no run count'), memory limit ${rss_limit} MB)"
  else
    echo "fuzz: $name FAILED (log: $log)"
    tail -n 40 "$log"
    # A small input that failed is printed whole, so that a run whose
    # folder is gone can still be replayed.
    for artifact in "$build/artifacts/$name-"*; do
      [ -f "$artifact" ] && [ "$(stat -c %s "$artifact")" -le 4096 ] || continue
      echo "fuzz: $(basename "$artifact") as base64: $(base64 -w0 "$artifact")"
    done
    status=1
  fi
done
exit "$status"

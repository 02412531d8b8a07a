#!/usr/bin/env bash
# Builds the libFuzzer programs (fuzz/*_fuzz.cpp) in the instrumented folder
# (scripts/build-instrumented.sh) and runs each for QB_FUZZ_SECONDS seconds
# (default 20), QB_JOBS at a time, starting from its seeds fuzz/corpus/<name>/.
# New inputs go to build-asan/corpus/<name>/, crashes to
# build-asan/artifacts/. QB_FUZZ_SEED fixes the random seed; under CI=true it
# is 1 unless given, so that a run that passed here passes there (long random
# runs belong outside CI).
# Every program runs with a memory limit that catches a twenty-fold
# blow-up of its largest input: inputs of up to QB_FUZZ_MAX_LEN bytes
# (default 1 MiB); no single allocation may pass what the program takes on
# an empty input plus twenty times that length plus QB_FUZZ_RSS_MARGIN_MB
# (default 64) for the allocator, and its resident size may not pass what
# it takes after a pass over its seeds plus the same (a worker's resident
# size grows with the inputs it has run, past what the empty input shows).
# AddressSanitizer's quarantine of freed memory is kept small (16 MB) so
# that it does not count as growth.
# QB_FUZZ_WORKERS (default 1) runs each program with that many worker
# processes (libFuzzer's fork mode: each worker runs a batch of inputs and
# is started anew), for long runs outside CI; the run ends by itself after
# QB_FUZZ_SECONDS. QB_FUZZ_ONLY names the programs to run (space-separated;
# all when unset).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_ASAN_BUILD_DIR:-$top/build-asan}"
seconds="${QB_FUZZ_SECONDS:-20}"
jobs="${QB_JOBS:-$(nproc)}"
workers="${QB_FUZZ_WORKERS:-1}"

max_len="${QB_FUZZ_MAX_LEN:-1048576}"
margin_mb="${QB_FUZZ_RSS_MARGIN_MB:-64}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
# Flags of single programs, after the others (the later flag counts), e.g.
#   [data_text_table]="-max_len=4194304"
declare -A program_flags=()
# AddressSanitizer options of single programs, after ASAN_OPTIONS, e.g.
#   [data_xls_workbook]="detect_stack_use_after_return=1"
declare -A program_asan=()
# Leak suppressions of single programs, added to cmake/lsan.supp.
declare -A program_leaks=()
# Readers that let a system library read in a child process
# (platform::runIsolated): an allocation of the library's past the bound of
# one allocation fails there, as it does in the program (which bounds the
# child's address space), instead of the child ending the run with a
# finding of its own; an allocation of the program's own past it is still
# one.
declare -A isolated_readers=([data_xls_workbook]=1)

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

empty_corpus=$(mktemp -d)
trap 'rm -rf "$empty_corpus"' EXIT
# fontconfig keeps its caches for the life of the process.
export LSAN_OPTIONS="suppressions=$top/cmake/lsan.supp:print_suppressions=0"

# What a fuzz program holds after a pass over the corpus folders given
# (none: before its first input): libFuzzer's "rss:" once it has run them.
rss_after_mb() {
  local program=$1 rss
  shift
  rss=$("$program" -runs=0 -max_len="$max_len" "$@" 2>&1 | grep -o 'rss: [0-9]*Mb' | tail -n 1 | grep -o '[0-9]*' || true)
  echo "${rss:-256}"
}

# No new function is named as it is found: naming it takes the symbolizer's
# lock on the fuzzing thread, and a worker whose resident limit is crossed
# then hangs for ever printing its memory profile, its tracer waiting for
# that lock (-print_funcs=0 below).
# The programs that draw or measure text map the font files they use into memory, and
# the pages they touch count as resident: a label naming a dozen faces
# (CJK fonts are tens of megabytes) grows the program by more than the
# allocator's margin without holding more of its input. They get a margin
# that holds the installed fonts' pages. Reading a label measures texts of
# its older layouts, and the shaping step maps the faces it shapes with
# (the emoji program the colour faces and whatever the fallback finds).
declare -A program_margin_mb=(
  [file_qbx_reader]=256
  [render_label_draw]=256
  [render_template_preview]=256
  [file_header_reader]=256
  [platform_emoji_shaping]=256
)

# growth_mb <name>: what a program may take beyond its floor (see above).
growth_mb() {
  echo $((20 * ((max_len + 1048575) / 1048576) + ${program_margin_mb[$1]:-$margin_mb}))
}
# malloc_limit_mb <name>: the bound of a single allocation, from the empty input.
malloc_limit_mb() {
  echo $(($(rss_after_mb "$build/fuzz/fuzz_$1" "$empty_corpus") + $(growth_mb "$1")))
}
# rss_limit_mb <name>: the resident limit, from the pass over the seeds.
rss_limit_mb() {
  echo $(($(rss_after_mb "$build/fuzz/fuzz_$1" "$top/fuzz/corpus/$1") + $(growth_mb "$1")))
}

# fuzz_one <name> <resident limit> <allocation limit>: one program's run;
# its report goes to fuzz-<name>.log.
fuzz_one() {
  local name=$1 limit=$2 malloc_limit=$3 corpus="$build/corpus/$1" log="$build/fuzz-$1.log"
  local extra=() fork=()
  read -r -a extra <<<"${program_flags[$name]:-}"
  # A finding of any worker ends the run, as it does with one.
  if [ "$workers" -gt 1 ]; then fork=(-fork="$workers" -ignore_ooms=0 -ignore_timeouts=0 -ignore_crashes=0); fi
  mkdir -p "$corpus"
  local leaks="$build/lsan-$name.supp"
  { cat "$top/cmake/lsan.supp"; printf '%s\n' "${program_leaks[$name]:-}"; } >"$leaks"
  local asan="$ASAN_OPTIONS${program_asan[$name]:+:${program_asan[$name]}}"
  if [ -n "${isolated_readers[$name]:-}" ]; then
    asan+=":allocator_may_return_null=1:max_allocation_size_mb=$malloc_limit"
  fi
  LSAN_OPTIONS="suppressions=$leaks:print_suppressions=0" \
  ASAN_OPTIONS="$asan" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" "${seed_flag[@]}" -timeout=10 -max_len="$max_len" \
    -rss_limit_mb="$limit" -malloc_limit_mb="$malloc_limit" -print_funcs=0 "${fork[@]}" "${extra[@]}" \
    -artifact_prefix="$build/artifacts/$name-" "$corpus" "$top/fuzz/corpus/$name" >"$log" 2>&1
}

# left_behind <name>: the inputs this run of a program left as findings.
# A reader's child (platform::runIsolated) is a copy of the fuzzing worker:
# an input that runs out of memory or time there is written as a finding
# by the child's copy of libFuzzer, while the worker, which only sees a
# workbook refused, goes on; fork mode's own count never holds it.
left_behind() {
  find "$build/artifacts" -maxdepth 1 -type f -name "$1-*" -newer "$build/started-$1" -printf '%f\n' | sort
}

report() {
  local name=$1 status=$2 log="$build/fuzz-$1.log" left
  left=$(left_behind "$name")
  if [ "$status" -eq 0 ] && [ -z "$left" ]; then
    # One worker ends with "Done N runs", several with the count of their last batch ("#N:").
    local runs
    runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -1 || true)
    [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*:' "$log" | tail -1 | tr -d '#:' | sed 's/.*/& runs/' || true)
    echo "fuzz: $name passed (${runs:-no run count}, memory limit ${limits[$name]} MB, allocations ${malloc_limits[$name]} MB)"
    return 0
  fi
  echo "fuzz: $name FAILED (log: $log)"
  [ -z "$left" ] || echo "fuzz: $name left these findings: $(echo "$left" | tr '\n' ' ')"
  tail -n 40 "$log"
  # A small input that failed is printed whole, so that a run whose
  # folder is gone can still be replayed.
  for artifact in "$build/artifacts/$name-"*; do
    [ -f "$artifact" ] && [ "$(stat -c %s "$artifact")" -le 4096 ] || continue
    echo "fuzz: $(basename "$artifact") as base64: $(base64 -w0 "$artifact")"
  done
  return 1
}

mkdir -p "$build/artifacts"
names=()
for source in "$top"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  if [ -n "${QB_FUZZ_ONLY:-}" ] && [[ " $QB_FUZZ_ONLY " != *" $name "* ]]; then continue; fi
  names+=("$name")
done
status=0
declare -A running=() limits=() malloc_limits=()
# Waits for one running program and reports it.
reap() {
  local finished result
  wait -n -p finished && result=0 || result=$?
  report "${running[$finished]}" "$result" || result=1
  [ "$result" -eq 0 ] || status=1
  unset "running[$finished]"
}
for name in "${names[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ]; do reap; done
  limits[$name]=$(rss_limit_mb "$name")
  malloc_limits[$name]=$(malloc_limit_mb "$name")
  touch "$build/started-$name"
  fuzz_one "$name" "${limits[$name]}" "${malloc_limits[$name]}" &
  running[$!]=$name
done
while [ "${#running[@]}" -gt 0 ]; do reap; done
exit "$status"

#!/usr/bin/env bash
# The user's job (labels of 60 x 40 mm, each a text, an EAN-13 and a QR
# Code from one line of a CSV file; bench_user_job writes the files) printed
# one a page (打印设置 → 标签打印机) with `quilbar -Print` to a 203-dpi label
# printer: the ZPL queue of the private cupsd that
# scripts/test-services/cups.sh starts (CUPS's own ZPL driver, a file:
# device; the files' A4 sheet of 3 x 7 is wider than its 8-inch head, and
# is asked about); then to its driverless 203-dpi label printer taking
# PWG raster (CUPS's IPP Everywhere printer, ippeveprinter, added with
# lpadmin -m everywhere), which writes each job it prints into a folder.
# Measured for each: the time until the job is in the queue (the whole
# `quilbar -Print` run, which ends once CUPS has the job), its CPU and peak
# memory, the job's size as CUPS keeps it (its spool file) with the
# file's kind, and (with strace) the write calls of one such run. The
# queue holds its jobs (its job-hold-until-default) while they are
# measured: the driver's own time is CUPS's, not the program's (a stopped
# queue would not do: a job on one is not printed, and -Print says so); a
# held job is still in the queue, which -Print tells with an exit code of
# its own.
# Then the
# queue prints, and the same job is timed until the whole of it has reached
# the printer's device (a file, or the driverless printer's file of the
# job): what CUPS's own filters cost on top of the program's output.
#
#   bench/label_printer_job.sh [COUNT] [RUNS]     (default 1000 labels, 5 runs)
#
# QB_QUILBAR names an earlier build of quilbar (a copy of build/bin kept
# aside, its quilbar-printers.so beside it): it prints the same job, in
# turn with this build, in a column of its own ("before"). Needs what
# ./test.sh needs for its CUPS (root, cupsd, lpadmin, cups-pdf, and for
# the driverless printer cups-ipp-utils and dbus-daemon).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
count="${1:-1000}"
runs="${2:-5}"
before="${QB_QUILBAR:-}"
for tool in "$build/bin/quilbar" ${before:+"$before"} "$build/bench/bench_user_job"; do
  [ -x "$tool" ] || { echo "missing $tool: build the benchmarks first (scripts/bench.sh)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
# The private cupsd and its label printers; stopped when the script ends.
# shellcheck source=../scripts/test-services/cups.sh
. "$top/scripts/test-services/cups.sh"
trap 'qb_cups_stop; rm -rf "$work"' EXIT
queue="" device=""
for entry in ${QB_TEST_LABEL_PRINTERS:-}; do
  case "$entry" in Zpl*:203:*) queue=${entry%%:*} device=${entry#*:*:} ;; esac
done
[ -n "$queue" ] || { echo "no 203-dpi label printer: the private cupsd did not start" >&2; exit 1; }
driverless="" driverlessDevice=""
for entry in ${QB_TEST_OTHER_LABEL_PRINTERS:-}; do
  case "$entry" in IppPwg203:*) driverless=IppPwg203 driverlessDevice=${entry#*:*:} ;; esac
done
export QT_QPA_PLATFORM=offscreen
# quilbar -Print's exit code of a job the queue holds (src/print/run/print_mode.h).
stillQueuedExit=5

# Whether a run ended with its job held in the queue: exit code 5, or for
# a build before that code, 2 with its words for a held job.
heldInQueue() {
  [ "$1" = "$stillQueuedExit" ] || { [ "$1" = 2 ] && grep -q "还没有打印" "$work/run.log"; }
}

# The spool file of the one job the queue holds: "bytes kind".
jobFile() {
  local file kind
  file=$(ls -t "$QB_CUPS_DIR"/spool/d* 2>/dev/null | head -1)
  [ -n "$file" ] || { echo "0 none"; return; }
  case "$(head -c 4 "$file")" in
    RaS2) if [ "$(head -c 12 "$file" | tail -c 8)" = "PwgRaste" ]; then kind="PWG-raster"; else kind="CUPS-raster"; fi ;;
    RaS3 | 3SaR | 2SaR) kind="CUPS-raster" ;;
    UNIR) kind="Apple-raster" ;;
    %PDF) kind="PDF" ;;
    *) kind="other" ;;
  esac
  echo "$(stat -c %s "$file") $kind"
}

# Whether the queue's device holds the whole job: its file, or a file in
# the printer's folder, with no job left in the queue.
printedWhole() {
  if [ -d "$device" ]; then [ -n "$(ls -A "$device")" ]; else [ -s "$device" ]; fi && [ -z "$(lpstat -o "$queue")" ]
}
clearDevice() { if [ -d "$device" ]; then rm -f "$device"/*; else rm -f "$device"; fi; }

# One timed print of a quilbar build to the holding queue: "wall cpu
# peak-kB bytes kind" appended to $2.
printRun() {
  local program=$1 figures=$2 runtime status=0
  runtime=$(mktemp -d -p "$work" runtime.XXXXXX)
  chmod 700 "$runtime"
  mkdir -p "$work/home-$(basename "$figures" .txt)"
  LPDEST="$queue" XDG_RUNTIME_DIR="$runtime" QUILBAR_HOME="$work/home-$(basename "$figures" .txt)" \
    /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$program" -Print "$label" \
    > "$work/run.log" 2>&1 || status=$?
  if ! heldInQueue "$status"; then
    echo "$program -Print ended with exit code $status, not $stillQueuedExit (held in the queue):" >&2
    cat "$work/run.log" >&2
    exit 1
  fi
  # time's last line: before it, it says the exit code of a held job.
  echo "$(tail -n 1 "$work/time.txt" | awk '{printf "%s %.2f %s", $1, $2 + $3, $4}') $(jobFile)" >> "$figures"
  cancel -a -x "$queue" 2>/dev/null || cancel -a "$queue"
}

# One print of a quilbar build through to the device: its wall time
# appended to $2.
printedRun() {
  local program=$1 figures=$2 runtime start i
  runtime=$(mktemp -d -p "$work" runtime.XXXXXX)
  chmod 700 "$runtime"
  clearDevice
  start=$(date +%s.%N)
  LPDEST="$queue" XDG_RUNTIME_DIR="$runtime" QUILBAR_HOME="$work/home-$(basename "$figures" .txt)" \
    "$program" -Print "$label" > "$work/run.log" 2>&1 || { cat "$work/run.log" >&2; exit 1; }
  for ((i = 0; i < 6000; i++)); do
    printedWhole && break
    sleep 0.05
  done
  printedWhole || { echo "the job did not reach $device" >&2; exit 1; }
  awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN {printf "%.2f\n", end - start}' >> "$figures"
}

# The write calls of one print of a quilbar build until the job is in the
# queue (strace, when it is there): "calls" appended to $2. A raster
# written a row a call takes tens of thousands.
writeCountRun() {
  local program=$1 figures=$2 runtime status=0
  command -v strace >/dev/null 2>&1 || { echo "-" >> "$figures"; return; }
  runtime=$(mktemp -d -p "$work" runtime.XXXXXX)
  chmod 700 "$runtime"
  LPDEST="$queue" XDG_RUNTIME_DIR="$runtime" QUILBAR_HOME="$work/home-$(basename "$figures" .txt)" \
    strace -f -qq -c -e trace=write -o "$work/strace.txt" "$program" -Print "$label" > "$work/run.log" 2>&1 \
    || status=$?
  heldInQueue "$status" || { cat "$work/run.log" >&2; exit 1; }
  awk '$NF == "write" {print $4}' "$work/strace.txt" | head -1 >> "$figures"
  cancel -a -x "$queue" 2>/dev/null || cancel -a "$queue"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

columns=(after)
[ -n "$before" ] && columns=(before after)

# Every figure of one queue: the job held in the queue, then printed.
benchQueue() {
  local c i
  for c in "${columns[@]}"; do : > "$work/$c.txt"; : > "$work/$c-printed.txt"; done
  lpadmin -p "$queue" -o job-hold-until-default=indefinite
  for ((i = 0; i < runs; i++)); do
    [ -n "$before" ] && printRun "$before" "$work/before.txt"
    printRun "$build/bin/quilbar" "$work/after.txt"
  done
  for c in "${columns[@]}"; do : > "$work/$c-writes.txt"; done
  [ -n "$before" ] && writeCountRun "$before" "$work/before-writes.txt"
  writeCountRun "$build/bin/quilbar" "$work/after-writes.txt"
  lpadmin -p "$queue" -o job-hold-until-default=no-hold
  for ((i = 0; i < runs; i++)); do
    [ -n "$before" ] && printedRun "$before" "$work/before-printed.txt"
    printedRun "$build/bin/quilbar" "$work/after-printed.txt"
  done
  printf '%-28s' "$count labels to $queue"
  for c in "${columns[@]}"; do printf '%20s' "$c"; done
  echo
  row "wall, until in the queue" 1 " s"
  row "CPU (user + system)" 2 " s"
  printf '%-28s' "peak memory"
  for c in "${columns[@]}"; do printf '%20s' "$(( $(cut -d' ' -f3 "$work/$c.txt" | sort -n | tail -1) / 1024 )) MB"; done
  echo
  printf '%-28s' "job in the queue"
  for c in "${columns[@]}"; do
    printf '%20s' "$(awk 'NR == 1 {printf "%.2f MB %s", $4 / 1e6, $5}' "$work/$c.txt")"
  done
  echo
  printf '%-28s' "write calls (strace)"
  for c in "${columns[@]}"; do printf '%20s' "$(head -1 "$work/$c-writes.txt")"; done
  echo
  printf '%-28s' "wall, until printed"
  for c in "${columns[@]}"; do printf '%20s' "$(median < "$work/$c-printed.txt") s"; done
  echo
}

row() {
  local name=$1 field=$2 unit=$3
  printf '%-28s' "$name"
  for c in "${columns[@]}"; do
    printf '%20s' "$(cut -d' ' -f"$field" "$work/$c.txt" | median)$unit"
  done
  echo
}

"$build/bench/bench_user_job" "$work" "$count" "$top/examples/sample-labels.qbx" > /dev/null
label="$work/labels-roll.qbx"
benchQueue
if [ -n "$driverless" ]; then
  echo
  queue=$driverless device=$driverlessDevice
  benchQueue
else
  echo "no driverless label printer: ippeveprinter (cups-ipp-utils) or dbus-daemon is missing"
fi

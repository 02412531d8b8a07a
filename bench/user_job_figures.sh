#!/usr/bin/env bash
# The user's job (bench_user_job: a text, an EAN-13 and a QR Code from a
# CSV line, 60 x 40 mm labels 3 x 7 on A4) printed by `quilbar -Print` to
# the built-in PDF printer, once per COUNT given (default 1000 and 99999):
# CPU (user + system), wall time and peak memory of the whole process
# (/usr/bin/time -v), the PDF's size, and the check of the PDF (every symbol
# of the first, middle and last page decodes; every label's text is text).
#
#   bench/user_job_figures.sh [COUNT ...]
#
# QB_QUILBAR names another quilbar to measure (a copy of an earlier build,
# for figures before and after side by side).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
quilbar="${QB_QUILBAR:-$build/bin/quilbar}"
export QT_QPA_PLATFORM=offscreen
export CUPS_SERVER=/nonexistent/cups.sock
for tool in "$quilbar" "$build/bench/bench_user_job" "$build/bench/bench_printed_pdf_check"; do
  [ -x "$tool" ] || { echo "missing $tool: build the benchmarks first (scripts/bench.sh)" >&2; exit 1; }
done
[ $# -gt 0 ] || set -- 1000 99999
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-8s %9s %8s %9s %12s  %s\n' labels "CPU s" "wall s" "peak MB" "PDF bytes" check
for count in "$@"; do
  rm -rf "$work/job" && mkdir -p "$work/job/home" "$work/job/pdf"
  printf '[Print]\nPdfFolder=%s\n' "$work/job/pdf" > "$work/job/home/Qsystem.ini"
  "$build/bench/bench_user_job" "$work/job" "$count" "$top/examples/sample-labels.qbx" >/dev/null
  QUILBAR_HOME="$work/job/home" /usr/bin/time -v -o "$work/time.txt" \
    "$quilbar" -Print "$work/job/labels.qbx" >/dev/null 2>&1 || true
  user=$(awk -F': ' '/User time/ {print $2}' "$work/time.txt")
  sys=$(awk -F': ' '/System time/ {print $2}' "$work/time.txt")
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt" |
    awk -F: '{s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s}')
  rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time.txt")
  pdf=$(ls "$work"/job/pdf/*.pdf 2>/dev/null | head -1 || true)
  size=$([ -n "$pdf" ] && stat -c %s "$pdf" || echo 0)
  check=$([ -n "$pdf" ] && "$build/bench/bench_printed_pdf_check" "$pdf" "$count" "$work/job/layout.txt" 2>&1 | tr '\n' ' ' || echo "no PDF")
  printf '%-8s %9.2f %8.2f %9.1f %12s  %s\n' "$count" "$(echo "$user + $sys" | bc)" "$wall" \
    "$(echo "$rss / 1024" | bc -l)" "$size" "$check"
done

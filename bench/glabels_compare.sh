#!/usr/bin/env bash
# The user's job printed by Quilbar and by gLabels 3 on the same data:
# COUNT labels (default 1000) of 60 x 40 mm, 3 x 7 on A4, each with a text,
# an EAN-13 and a QR Code from one line of a CSV file (bench_user_job writes
# the files). The two programs run in turn, RUNS times each (default 3);
# the script prints the median whole-process times, the ratio, peak memory,
# the PDF sizes per page, and checks both PDFs (every symbol of the first,
# middle and last page decodes; every label's text is text).
#
#   bench/glabels_compare.sh [COUNT] [RUNS]
#
# gLabels (Debian package glabels) is needed for this benchmark only, so
# scripts/install-deps.sh leaves it out: run as root, the script installs
# it (QB_BENCH_INSTALL=0 forbids that); without it, or with GLABELS=0, only
# Quilbar is measured. Quilbar prints through its built-in PDF printer: the
# runs see no CUPS server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
count="${1:-1000}"
runs="${2:-3}"
export QT_QPA_PLATFORM=offscreen
export CUPS_SERVER=/nonexistent/cups.sock

for tool in "$build/bin/quilbar" "$build/bench/bench_user_job" "$build/bench/bench_printed_pdf_check"; do
  [ -x "$tool" ] || { echo "missing $tool: build the benchmarks first (scripts/bench.sh)" >&2; exit 1; }
done

glabels=1
if [ "${GLABELS:-1}" = 0 ]; then
  glabels=0
elif ! command -v glabels-3-batch >/dev/null; then
  if [ "$(id -u)" = 0 ] && [ "${QB_BENCH_INSTALL:-1}" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends glabels >&2 || true
  fi
  command -v glabels-3-batch >/dev/null || { echo "gLabels is not installed: measuring Quilbar only" >&2; glabels=0; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/pdf"
printf '[Print]\nPdfFolder=%s\n' "$work/pdf" > "$work/home/Qsystem.ini"
"$build/bench/bench_user_job" "$work" "$count" "$top/examples/sample-labels.qbx"

# One timed run: "seconds peak-kB" on standard output.
timed() {
  local out="$work/time.txt"
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%e %M" -o "$out" "$@" >/dev/null 2>&1 || true
    cat "$out"
  else
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN {printf "%.2f 0\n", b - a}'
  fi
}

quilbar() {
  rm -f "$work"/pdf/*.pdf
  QUILBAR_HOME="$work/home" timed "$build/bin/quilbar" -Print "$work/labels.qbx"
}

glabels_run() {
  rm -f "$work/glabels.pdf"
  timed glabels-3-batch -o "$work/glabels.pdf" "$work/labels.glabels"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: > "$work/q.txt"
: > "$work/g.txt"
for ((i = 0; i < runs; i++)); do
  quilbar >> "$work/q.txt"
  if [ "$glabels" = 1 ]; then glabels_run >> "$work/g.txt"; fi
done

perPage() {
  local pdf=$1 pages
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  echo "$(stat -c %s "$pdf") bytes, $pages pages, $(( $(stat -c %s "$pdf") / pages )) bytes a page"
}

qpdf=$(ls "$work"/pdf/*.pdf)
qtime=$(cut -d' ' -f1 "$work/q.txt" | median)
qmem=$(cut -d' ' -f2 "$work/q.txt" | sort -n | tail -1)
echo "labels: $count, runs: $runs each"
echo "Quilbar: median $qtime s, peak $((qmem / 1024)) MB; PDF $(perPage "$qpdf")"
echo -n "Quilbar PDF check: "; "$build/bench/bench_printed_pdf_check" "$qpdf" "$count" "$work/layout.txt" 2>/dev/null | tr '\n' ' ' || true; echo
if [ "$glabels" = 1 ]; then
  gtime=$(cut -d' ' -f1 "$work/g.txt" | median)
  gmem=$(cut -d' ' -f2 "$work/g.txt" | sort -n | tail -1)
  echo "gLabels: median $gtime s, peak $((gmem / 1024)) MB; PDF $(perPage "$work/glabels.pdf")"
  echo -n "gLabels PDF check: "; "$build/bench/bench_printed_pdf_check" "$work/glabels.pdf" "$count" "$work/layout.txt" 2>/dev/null | tr '\n' ' ' || true; echo
  awk -v g="$gtime" -v q="$qtime" 'BEGIN {printf "ratio gLabels / Quilbar time: %.1f\n", g / q}'
fi

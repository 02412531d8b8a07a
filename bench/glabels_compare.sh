#!/usr/bin/env bash
# The user's job printed by Quilbar and by gLabels 3 on the same data:
# labels of 60 x 40 mm, 3 x 7 on A4, each with a text, an EAN-13 and a QR
# Code from one line of a CSV file (bench_user_job writes the files).
# Quilbar prints every count of COUNTS (default "1000 99999"), gLabels the
# first only (at 10,000 labels it already takes minutes and gigabytes). At
# each count the programs run in turn, RUNS times each (default 3; counts
# above 10,000 once); the script prints one table side by side — median CPU
# (user + system), wall time, peak memory and PDF size — checks the PDFs
# (every symbol of the first, middle and last page decodes; every label's
# text is text) and ends with the encoders against libzint (bench_encoders,
# when it was built; QB_BENCH_ENCODERS=0 leaves it out).
#
#   bench/glabels_compare.sh ["COUNT COUNT ..."] [RUNS]
#
# QB_QUILBAR names an earlier build of quilbar (a copy kept aside): it
# prints every count too, in turn with this build, in a column of its own
# ("before"), for figures before and after side by side.
#
# Quilbar prints each count on 1, 2, 4 and all cores (taskset; QB_CORES
# names others, "all" the machine's), and bench_user_job_floor gives the
# job's floor from Quilbar's PDF: the same symbols encoded with the fastest
# encoders here, the same page streams deflated, the same bytes written, on
# one thread. A second table gives each core count's figures, the speed-up
# over one core and the ratios to the floor (CPU to the floor's CPU, wall to
# the floor's CPU shared by the cores).
#
# gLabels (Debian package glabels) is needed for this benchmark only, so
# scripts/install-deps.sh leaves it out: run as root, the script installs
# it (QB_BENCH_INSTALL=0 forbids that); without it, or with GLABELS=0, only
# Quilbar is measured. Quilbar prints through its built-in PDF printer: the
# runs see no CUPS server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${QB_BUILD_DIR:-$top/build}"
read -r -a counts <<< "${1:-1000 99999}"
runs="${2:-3}"
export QT_QPA_PLATFORM=offscreen
export CUPS_SERVER=/nonexistent/cups.sock

before="${QB_QUILBAR:-}"
for tool in "$build/bin/quilbar" ${before:+"$before"} "$build/bench/bench_user_job" "$build/bench/bench_printed_pdf_check" \
  "$build/bench/bench_user_job_floor"; do
  [ -x "$tool" ] || { echo "missing $tool: build the benchmarks first (scripts/bench.sh)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
read -r -a coreCounts <<< "${QB_CORES:-1 2 4 all}"
allCores=$(nproc)
# The processors a run of N cores may use: the first N.
coreList() { if [ "$1" = all ]; then echo "0-$((allCores - 1))"; else echo "0-$(($1 - 1))"; fi; }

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
# A runtime folder of its own: the single-instance lock lives there, and a
# designer or a test run elsewhere on the machine must not refuse the job
# (each quilbar run takes one of its own as well).
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One timed run: "wall-seconds cpu-seconds peak-kB" on standard output.
timed() {
  local out="$work/time.txt"
  /usr/bin/time -f "%e %U %S %M" -o "$out" "$@" >/dev/null 2>&1 || true
  awk '{printf "%s %.2f %s\n", $1, $2 + $3, $4}' "$out"
}

# One timed print of a quilbar build into the PDF folder $3 with program
# folder $2, its figures appended to $4. Each run has a runtime folder of
# its own (the designer's single-instance lock lives there), and a run that
# ends with an error or leaves no PDF stops the benchmark instead of being
# dropped from it.
quilbarRun() {
  local program=$1 home=$2 pdfs=$3 figures=$4 labels=$5 cores=${6:-all} runtime status=0
  runtime=$(mktemp -d -p "$work" runtime.XXXXXX)
  chmod 700 "$runtime"
  rm -f "$pdfs"/*.pdf
  XDG_RUNTIME_DIR="$runtime" QUILBAR_HOME="$home" taskset -c "$(coreList "$cores")" \
    /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$program" -Print "$labels" > "$work/run.log" 2>&1 ||
    status=$?
  if [ "$status" != 0 ] || ! ls "$pdfs"/*.pdf > /dev/null 2>&1; then
    echo "$program -Print $labels ended with exit code $status and no PDF:" >&2
    cat "$work/run.log" >&2
    exit 1
  fi
  awk '{printf "%s %.2f %s\n", $1, $2 + $3, $4}' "$work/time.txt" >> "$figures"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$2" "$1"; }

pdfSize() {
  local pdf=$1 pages
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  awk -v b="$(stat -c %s "$pdf")" -v p="$pages" 'BEGIN {printf "%.2f MB (%d pages)", b / 1e6, p}'
}

# Checks one program's PDF of the job and keeps it as $work/<column>.pdf.
checked() {
  local column=$1 name=$2 pdf=$3 count=$4 layout=$5
  cp "$pdf" "$work/$column.pdf"
  echo -n "$name $count PDF check: "
  "$build/bench/bench_printed_pdf_check" "$work/$column.pdf" "$count" "$layout" 2>/dev/null | tr '\n' ' ' || true
  echo
}

# Prints the job of one count; a column is "program-count": its figures go
# to $work/<program>-<count>.txt, its PDF to $work/<program>-<count>.pdf.
job() {
  local count=$1 withGlabels=$2 dir="$work/job-$count" n=$runs
  mkdir -p "$dir/home" "$dir/pdf" "$dir/before/home" "$dir/before/pdf"
  printf '[Print]\nPdfFolder=%s\n' "$dir/pdf" > "$dir/home/Qsystem.ini"
  printf '[Print]\nPdfFolder=%s\n' "$dir/before/pdf" > "$dir/before/home/Qsystem.ini"
  "$build/bench/bench_user_job" "$dir" "$count" "$top/examples/sample-labels.qbx"
  if [ "$count" -gt 10000 ]; then n=1; fi
  : > "$work/quilbar-$count.txt"
  : > "$work/before-$count.txt"
  for ((i = 0; i < n; i++)); do
    # Every core count in turn, this build and the one before alternating;
    # the first table is the last core count's (all cores by default).
    for cores in "${coreCounts[@]}"; do
      quilbarRun "$build/bin/quilbar" "$dir/home" "$dir/pdf" "$work/quilbar-$count-$cores.txt" "$dir/labels.qbx" "$cores"
      if [ -n "$before" ]; then
        quilbarRun "$before" "$dir/before/home" "$dir/before/pdf" "$work/before-$count-$cores.txt" \
          "$dir/labels.qbx" "$cores"
      fi
    done
    if [ "$withGlabels" = 1 ]; then
      rm -f "$dir/glabels.pdf"
      timed glabels-3-batch -o "$dir/glabels.pdf" "$dir/labels.glabels" >> "$work/glabels-$count.txt"
    fi
  done
  for kind in quilbar before; do
    last="$work/$kind-$count-${coreCounts[${#coreCounts[@]} - 1]}.txt"
    if [ -f "$last" ]; then cp "$last" "$work/$kind-$count.txt"; fi
  done
  "$build/bench/bench_user_job_floor" "$dir" "$(ls "$dir"/pdf/*.pdf | head -1)" 2>/dev/null |
    awk '/floor CPU/ {print $NF}' > "$work/floor-$count.txt" || true
  checked "quilbar-$count" Quilbar "$(ls "$dir"/pdf/*.pdf | head -1)" "$count" "$dir/layout.txt"
  if [ -n "$before" ]; then checked "before-$count" "Quilbar before" "$(ls "$dir"/before/pdf/*.pdf | head -1)" "$count" "$dir/layout.txt"; fi
  if [ "$withGlabels" = 1 ]; then checked "glabels-$count" gLabels "$dir/glabels.pdf" "$count" "$dir/layout.txt"; fi
  rm -rf "$dir"
}

columns=()
for count in "${counts[@]}"; do
  withGlabels=0
  if [ "$glabels" = 1 ] && [ ${#columns[@]} = 0 ]; then withGlabels=1; fi
  : > "$work/glabels-$count.txt"
  job "$count" "$withGlabels"
  columns+=("quilbar-$count")
  if [ -n "$before" ]; then columns+=("before-$count"); fi
  if [ "$withGlabels" = 1 ]; then columns+=("glabels-$count"); fi
done

row() {
  local name=$1 what=$2
  printf '%-22s' "$name"
  for c in "${columns[@]}"; do
    local f="$work/$c.txt"
    case "$what" in
      cpu) printf '%18s' "$(column "$f" 2 | median) s" ;;
      wall) printf '%18s' "$(column "$f" 1 | median) s" ;;
      peak) printf '%18s' "$(( $(column "$f" 3 | sort -n | tail -1) / 1024 )) MB" ;;
      pdf) printf '%18s' "$(pdfSize "$work/$c.pdf" | cut -d' ' -f1-2)" ;;
      runs) printf '%18s' "$(wc -l < "$f")" ;;
    esac
  done
  echo
}

echo
printf '%-22s' "labels"
for c in "${columns[@]}"; do
  case "${c%-*}" in
    glabels) name=gLabels ;;
    before) name=before ;;
    *) name=Quilbar ;;
  esac
  printf '%18s' "$name ${c##*-}"
done
echo
row "runs (medians)" runs
row "CPU (user + system)" cpu
row "wall" wall
row "peak memory" peak
row "PDF" pdf

# Each count on each core count: the medians, the wall time's speed-up over
# one core, and the ratios to the floor.
echo
printf '%-8s %-6s %-8s %10s %10s %8s %9s %9s %9s\n' labels cores build CPU wall peak speed-up "CPU/floor" "wall/floor"
for count in "${counts[@]}"; do
  floor=$(cat "$work/floor-$count.txt" 2>/dev/null || true)
  for kind in quilbar before; do
    [ "$kind" = before ] && [ -z "$before" ] && continue
    one=$(column "$work/$kind-$count-${coreCounts[0]}.txt" 1 | median)
    for cores in "${coreCounts[@]}"; do
      f="$work/$kind-$count-$cores.txt"
      [ -s "$f" ] || continue
      cpu=$(column "$f" 2 | median)
      wall=$(column "$f" 1 | median)
      peak=$(($(column "$f" 3 | sort -n | tail -1) / 1024))
      n=$cores
      [ "$n" = all ] && n=$allCores
      awk -v l="$count" -v c="$cores" -v k="$kind" -v cpu="$cpu" -v wall="$wall" -v peak="$peak" -v one="$one" \
        -v floor="$floor" -v n="$n" 'BEGIN {
          fc = floor > 0 ? sprintf("%.2f", cpu / floor) : "-"
          fw = floor > 0 ? sprintf("%.2f", wall / (floor / n)) : "-"
          printf "%-8s %-6s %-8s %9.2fs %9.2fs %6dMB %8.2fx %9s %9s\n", l, c, k, cpu, wall, peak, one / wall, fc, fw }'
    done
  done
  [ -n "$floor" ] && printf '%-8s %-6s %-8s %9.2fs\n' "$count" 1 floor "$floor"
done

if [ "${QB_BENCH_ENCODERS:-1}" = 1 ] && [ -x "$build/bench/bench_encoders" ]; then
  echo
  echo "Encoders against libzint:"
  "$build/bench/bench_encoders"
fi

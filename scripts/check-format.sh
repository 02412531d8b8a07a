#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what the committed
# .clang-format makes of it, and names each such file. Dense data tables
# that read better as the author laid them out sit between
# "// clang-format off" and "// clang-format on".
# Usage: scripts/check-format.sh        (every tracked file)
#        scripts/check-format.sh --fix  (formats them in place)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'src/*.inc' 'tests/*.cpp' 'tests/*.h' 'tests/*.inc' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
if [ "${1:-}" = --fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format -i
  exit 0
fi
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "check-format: these files differ from .clang-format (scripts/check-format.sh --fix formats them):"
  printf '  %s\n' $unformatted
  exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format makes them"

#!/usr/bin/env bash
# Fails when one of the programs named loads Qt's widget libraries
# (QtWidgets, or QtPrintSupport, which loads them), directly or through
# another library: the test programs of the libraries without windows must
# not, so that a widget that reaches a model library's link shows.
# Usage: scripts/check-windowless-links.sh <program>...
set -euo pipefail
status=0
for program in "$@"; do
  if widgets=$(ldd "$program" | grep -E 'libQt6(Widgets|PrintSupport)'); then
    echo "check-windowless-links: $program loads widgets:"
    echo "$widgets"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check-windowless-links: $# program(s), none loads QtWidgets"
exit "$status"

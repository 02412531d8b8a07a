#!/usr/bin/env bash
# Lists the tests ctest reported as skipped in a JUnit file it wrote
# (ctest --output-junit), with the skipped cases and the reasons they gave.
# Under CI=true it fails when a skipped test is not in the allow-list
# tests/skips-allowed.txt (rows "ctest-name<TAB>reason"), so that a case CI
# could run never passes unseen. The last line counts the run's tests.
# Usage: scripts/check-skips.sh <junit.xml> [label for the count line]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
results=${1:?usage: check-skips.sh <junit.xml> [label]}
label=${2:-tests}
CI="${CI:-}" exec python3 - "$results" "$top/tests/skips-allowed.txt" "$label" <<'PY'
import os
import sys
import xml.etree.ElementTree as ElementTree

results, allow_path, label = sys.argv[1:4]


def allowed_rows(path):
    """The allow-list's rows, name -> reason; a row without a reason is an error."""
    rows, faults = {}, []
    if not os.path.exists(path):
        return rows, faults
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            name, _, reason = line.partition("\t")
            if not reason.strip():
                faults.append(f"{os.path.basename(path)}:{number}: '{name}' gives no reason")
            rows[name.strip()] = reason.strip()
    return rows, faults


def skipped_cases(output):
    """gtest's skipped cases in a program's output, each with its message."""
    cases, message, lines = [], [], output.splitlines()
    collecting = False
    for line in lines:
        if line.startswith("[ RUN      ]"):
            message, collecting = [], False
        elif line.endswith(": Skipped") and not line.startswith("["):
            collecting = True
        elif line.startswith("[  SKIPPED ]") and "(" in line:
            name = line[len("[  SKIPPED ]"):].split("(")[0].strip()
            cases.append((name, " ".join(m.strip() for m in message if m.strip())))
            message, collecting = [], False
        elif collecting:
            message.append(line)
    return cases


def skipped_by_its_program(test):
    """A test whose program exited with SKIP_RETURN_CODE; ctest marks other
    tests it did not run (a missing program) the same way, and fails them."""
    skip = test.find("skipped")
    return skip is not None and skip.get("message", "").startswith("SKIP_RETURN_CODE")


suite = ElementTree.parse(results).getroot()
tests = suite.findall(".//testcase")
skipped = [t for t in tests if skipped_by_its_program(t)]
passed = sum(1 for t in tests if t.get("status") == "run")
failed = sum(1 for t in tests if t.get("status") in ("fail", "notrun")) - len(skipped)
allowed, faults = allowed_rows(allow_path)

unlisted = []
if skipped:
    print(f"skips: {len(skipped)} test program(s) skipped cases:")
for test in skipped:
    name = test.get("name")
    reason = allowed.get(name)
    mark = f"allowed: {reason}" if reason else "NOT in tests/skips-allowed.txt"
    print(f"  {name} ({mark})")
    if not reason:
        unlisted.append(name)
    output = test.findtext("system-out") or ""
    for case, message in skipped_cases(output):
        print(f"      {case}: {message or 'no reason given'}")

for fault in faults:
    print(f"skips: {fault}")
status = 0
if os.environ.get("CI") == "true" and (unlisted or faults):
    print("skips: FAILED: under CI every skipped test must be listed, with its reason, in tests/skips-allowed.txt")
    status = 1
print(f"{label}: {passed} passed, {failed} failed, {len(skipped)} skipped")
sys.exit(status)
PY

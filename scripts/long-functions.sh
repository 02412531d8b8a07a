#!/usr/bin/env bash
# Lists the functions of src/ longer than a limit (default 80 lines, from
# the line that names them to their closing brace) and the logic files
# longer than 500 lines, longest first, as Universal Ctags (Debian
# universal-ctags) finds them. Data tables are not functions and do not
# show; a file that is mostly tables does, for a person to judge.
# Usage: scripts/long-functions.sh [function limit] [file limit]
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "${1:-80}" "${2:-500}" <<'PY'
import json
import subprocess
import sys
from pathlib import Path

function_limit, file_limit = int(sys.argv[1]), int(sys.argv[2])
tags = subprocess.run(
    ["ctags", "--output-format=json", "--fields=+ne", "--c++-kinds=f", "-R", "-f", "-", "src"],
    check=True, capture_output=True, text=True).stdout
long_functions = []
for line in tags.splitlines():
    tag = json.loads(line)
    if "end" not in tag:
        continue
    length = tag["end"] - tag["line"] + 1
    if length > function_limit:
        name = f'{tag["scope"]}::{tag["name"]}' if tag.get("scopeKind") == "class" else tag["name"]
        long_functions.append((length, f'{tag["path"]}:{tag["line"]}', name))
for length, where, name in sorted(long_functions, reverse=True):
    print(f"function {length:4d} lines  {where}  {name}")
long_files = []
for path in Path("src").rglob("*.cpp"):
    lines = path.read_text(encoding="utf-8", errors="replace").count("\n")
    if lines > file_limit:
        long_files.append((lines, str(path)))
for lines, path in sorted(long_files, reverse=True):
    print(f"file     {lines:4d} lines  {path}")
print(f"{len(long_functions)} function(s) over {function_limit} lines, "
      f"{len(long_files)} file(s) over {file_limit} lines")
PY

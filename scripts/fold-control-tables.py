#!/usr/bin/env python3
"""Folds a window's control table (<window>_controls.inc, QB_CONTROL lines)
into the header that declares its names (<window>_names.h), so that each
window has one header. The header then lists its controls in a QB_CONTROLS
macro that platform/ui/control_names.h turns into the constants and
kControlNames. Does nothing when no header includes a table any more, so it
can run again after a branch that still adds a table is merged.

Usage: scripts/fold-control-tables.py [src folder, default src]
"""
import pathlib
import re
import sys
import textwrap

TABLE = re.compile(r'#define QB_CONTROL_TABLE "([^"]+)"\n#include "platform/ui/control_name_table.inc"\n')
LINE = re.compile(r"^QB_CONTROL\(([^)]+)\)\s*$")


def macro_body(table: pathlib.Path) -> str:
    lines = table.read_text(encoding="utf-8").splitlines()
    # The table's opening comment, up to its first blank line, says what the
    # header says already.
    while lines and lines[0].startswith("//"):
        lines.pop(0)
    body = []
    for line in lines:
        if not line.strip():
            continue
        m = LINE.match(line)
        if m:
            body.append(f"  QB_CONTROL({m.group(1)})")
        elif line.startswith("//"):
            body.append(f"  /* {line[2:].strip()} */")
        else:
            raise SystemExit(f"{table}: a line that is no QB_CONTROL: {line}")
    return "".join(f"{line} \\\n" for line in body[:-1]) + body[-1] + "\n"


def rewrap_opening_comment(text: str) -> str:
    lines = text.split("\n")
    start = 1  # after #pragma once
    end = start
    while end < len(lines) and lines[end].startswith("//"):
        end += 1
    words = " ".join(line[2:].strip() for line in lines[start:end]).split()
    wrapped = textwrap.wrap(" ".join(words), width=77, break_long_words=False, break_on_hyphens=False)
    return "\n".join(lines[:start] + ["// " + w for w in wrapped] + lines[end:])


def fold(header: pathlib.Path, src: pathlib.Path) -> bool:
    text = header.read_text(encoding="utf-8")
    tables = TABLE.findall(text)
    if not tables:
        return False
    for path in tables:
        table = src / path
        block = ("// clang-format off\n#define QB_CONTROLS(QB_CONTROL) \\\n" + macro_body(table) +
                 "// clang-format on\nQB_DECLARE_CONTROLS(QB_CONTROLS)\n#undef QB_CONTROLS\n")
        text = text.replace(f'#define QB_CONTROL_TABLE "{path}"\n#include "platform/ui/control_name_table.inc"\n',
                            block, 1)
        name = pathlib.Path(path).name
        gap = r"\s+(?://\s+)?"
        text = re.sub(gap.join(["declared", "once", "in"]) + gap + re.escape(name), "declared once below", text)
        text = re.sub(gap.join(["declared", "once", "in", "its", "table"]), "declared once below", text)
        table.unlink()
    if '#include "platform/ui/control_names.h"' not in text:
        includes = list(re.finditer(r"^#include .*\n", text, re.M))
        ours = '#include "platform/ui/control_names.h"\n'
        if not includes:
            at = re.search(r"^namespace", text, re.M).start()
            text = text[:at] + ours + "\n" + text[at:]
        elif any('"' in m.group(0) for m in includes):
            at = [m for m in includes if '"' in m.group(0)][-1].end()
            text = text[:at] + ours + text[at:]
        else:
            at = includes[-1].end()
            text = text[:at] + "\n" + ours + text[at:]
    header.write_text(rewrap_opening_comment(text), encoding="utf-8")
    return True


def main() -> None:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    folded = [h for h in sorted(src.rglob("*_names.h")) if fold(h, src)]
    for h in folded:
        print(h)


if __name__ == "__main__":
    main()

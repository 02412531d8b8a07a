#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a library above its own, or
# when a room of src/app includes a room that the table below does not allow.
# The libraries' order is the build's: a library may use those below it,
# never one above. The rooms of src/app list what each may include today;
# a new edge between rooms is a decision, made here, not by accident.
# Usage: scripts/check-includes.sh [source folder]   (default: src)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "${1:-$top/src}" <<'PY'
import os
import re
import sys

# Lowest first; a library may include its own level's peers only where listed.
LEVELS = {
    "platform": 0,
    "barcode": 1, "text": 1,
    "document": 2,
    "file": 3,
    "data": 4,
    "render": 5,
    "print": 6,
    "export": 7, "editor": 7,
    "barcode_ui": 8, "newlabel": 8,
    "app": 9,
}
# Libraries that stand beside the order: they use only those named.
OUTSIDE = {"installer": {"platform"}}
# Peers of one level that one of them uses.
PEERS = {("newlabel", "editor")}

# The rooms of src/app and the rooms each may include: frame/ is the base,
# which includes no room but language/; shell/ (the main window, its menus,
# start-up) is the top, which composes the others and which none includes.
# No two rooms may include each other.
ROOMS = {
    "batch": "common data_sources frame help label language",
    "canvas": "editing frame settings",
    "common": "frame help language",
    "data_sources": "canvas common editing frame language",
    "editing": "frame help settings",
    "export": "data_sources frame help",
    "frame": "language",
    "help": "frame language",
    "label": "canvas common editing frame help language",
    "language": "",
    "panel": "export frame help",
    "print_windows": "canvas common editing frame help label language",
    "settings": "common frame help language",
    "shell": "batch canvas common data_sources editing export frame "
             "help label language panel print_windows settings templates text_windows",
    "templates": "canvas common frame label language",
    "text_windows": "canvas frame help language",
}
ROOMS = {room: set(allowed.split()) for room, allowed in ROOMS.items()}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_0-9]+)/(?:([a-z_0-9]+)/)?', re.M)


def library_allows(lib, target):
    if lib == target:
        return True
    if lib in OUTSIDE:
        return target in OUTSIDE[lib]
    if lib not in LEVELS or target not in LEVELS:
        return False
    return LEVELS[target] < LEVELS[lib] or (lib, target) in PEERS


def problems(src):
    found = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).split(os.sep)
            if len(rel) < 2:
                continue  # the programs' main files may include anything
            lib = rel[0]
            room = rel[1] if lib == "app" and len(rel) > 2 else None
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                target, sub = m.group(1), m.group(2)
                line = text.count("\n", 0, m.start()) + 1
                where = f"{os.path.relpath(path, os.path.dirname(src))}:{line}"
                if target not in LEVELS and target not in OUTSIDE:
                    continue  # not one of ours (a Qt or system header in quotes)
                if not library_allows(lib, target):
                    found.append(f"{where}: {lib} includes {target}/, which stands above it")
                elif room and target == "app" and sub and sub != room and sub in ROOMS:
                    if sub not in ROOMS.get(room, set()):
                        found.append(f"{where}: room app/{room} includes app/{sub}/, not in its list")
    return found


def two_way_rooms():
    return [f"scripts/check-includes.sh: rooms app/{a} and app/{b} may include each other"
            for a in sorted(ROOMS) for b in sorted(ROOMS[a]) if a < b and a in ROOMS.get(b, set())]


def main():
    src = os.path.abspath(sys.argv[1])
    found = problems(src) + two_way_rooms()
    for p in found:
        print(p)
    if found:
        print(f"check-includes: {len(found)} include(s) against the order (scripts/check-includes.sh)")
        return 1
    print("check-includes: every include follows the libraries' order and the rooms' list")
    return 0


sys.exit(main())
PY

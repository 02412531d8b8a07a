#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a library above its own,
# when a room of src/app, src/editor, src/barcode_ui, src/data, src/print or
# src/platform/gdi includes a room of its folder that the tables below do not
# allow, when a file of those stands outside their rooms (but for the top
# files that data/ and gdi/ keep), when a library without windows
# includes a widget header: one of QtWidgets or QtPrintSupport (which links
# QtWidgets), the dialogs of platform/ui, or (below print) the printers of
# platform/print, or when a project header is included otherwise than by its
# path from src/ in quotes ("document/label_object.h"): a relative include
# ("../x.h", "x.h" beside the file) or one in angle brackets hides which
# library and room it reaches, so that the checks above would not see it.
# It also fails when a file below the designer's top (app/), or a room of
# app/ that is handed them, reaches for the program's one document or the
# designer (its design context and canvas editor) by their accessors
# instead of working on the one it is given, or when any file outside the
# shell and the frame names a process-wide print run.
# The libraries' order is the build's: a library may use those below it,
# never one above. The rooms' tables list what each room may include today;
# a new edge between rooms is a decision, made here, not by accident.
# Usage: scripts/check-includes.sh [source folder]   (default: src)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "${1:-$top/src}" <<'PY'
import glob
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

# The rooms of src/editor, lowest first: geometry/ (coordinates, shape
# points, hit tests, object extents) and dialogs/ are the base, which
# include no room; panel/ holds the panel's controls, names and widgets;
# canvas/ the CanvasEditor and the views it writes to; properties/ the way
# between panel and object both ways. The rooms above them include those
# below and never each other back.
EDITOR_ROOMS = {
    "geometry": "",
    "dialogs": "",
    "panel": "dialogs",
    "selection": "geometry",
    "canvas": "dialogs geometry panel",
    "tools": "canvas panel",
    "properties": "canvas geometry panel tools",
    "sizing": "canvas geometry panel properties",
    "text": "canvas dialogs panel properties",
    "factory": "canvas geometry panel properties sizing text tools",
    "gestures": "canvas factory geometry panel properties selection tools",
    "arrange": "canvas geometry",
    "clipboard": "canvas factory geometry tools",
    "objects": "canvas dialogs panel",
    "colour": "canvas dialogs geometry panel text",
    "content": "canvas dialogs panel properties",
    "combined": "canvas content dialogs panel",
}

# The rooms of src/barcode_ui: the linear page and the two-dimensional page
# (each on its own), and the barcode windows above both.
BARCODE_UI_ROOMS = {
    "linear": "",
    "code_2d": "",
    "windows": "code_2d linear",
}

# The rooms of src/data, lowest first: sources/ the kinds' facts, the SQL
# rules and the lookups of a source by name; db/ and edb/ the engines and the
# browsing of a store through them; run/ the print run's readers; ui/ the
# wizard's logic; batch/ the batch window's data; tools/ the converter. The
# variable data itself (serials, combined data, label content) stands at the
# top of the folder, outside the rooms.
DATA_ROOMS = {
    "sources": "",
    "db": "sources",
    "edb": "db sources",
    "run": "db edb sources",
    "ui": "run sources",
    "batch": "db run sources",
    "tools": "edb",
}

# The rooms of src/print, lowest first: layout/ the page layout of a run and
# what a page carries (imposition, cut lines and crop marks, page numbers and
# headers, the page plans); output/ where pages go (printers, the built-in
# PDF printer's files, the surfaces pages are drawn on); run/ the print
# run and its job, the one road of a print, its workers, checks and print mode;
# images/ the print-to-images job; windows/ the print windows' logic without
# their widgets (settings, preview, page range and numbers, progress).
PRINT_ROOMS = {
    "layout": "",
    "output": "layout",
    "run": "layout output",
    "images": "layout output run",
    "windows": "layout output run",
}

# The rooms of src/platform/gdi, lowest first: objects/ colours, pens,
# brushes and raster operations; geometry/ coordinates, map modes, shape
# outlines, coverage, clip regions and module grids; fonts/ the faces, their
# look-ups, glyphs and the font thread; pictures/ bitmaps and picture files;
# device/ the device context; raster/, metafile/ and vector/ its backends;
# pdf/ the page writer, which knows no device context. gdi.h, the drawing
# platform in one include, stands at the top of the folder, outside the rooms.
GDI_ROOMS = {
    "objects": "",
    "geometry": "objects",
    "fonts": "geometry",
    "pictures": "geometry objects",
    "device": "fonts geometry objects pictures",
    "raster": "device fonts geometry pictures",
    "metafile": "device fonts geometry objects pictures",
    "pdf": "fonts geometry objects",
    "vector": "device fonts geometry pdf pictures raster",
}

# The folders in rooms: a file of one stands in one of its rooms, but for
# the top files a folder keeps (any for data/, the names listed otherwise).
LIBRARY_ROOMS = {
    folder: {room: set(allowed.split()) for room, allowed in rooms.items()}
    for folder, rooms in (("app", ROOMS), ("editor", EDITOR_ROOMS), ("barcode_ui", BARCODE_UI_ROOMS),
                          ("data", DATA_ROOMS), ("print", PRINT_ROOMS), ("platform/gdi", GDI_ROOMS))
}
TOP_FILES_ALLOWED = {"data": None, "platform/gdi": {"gdi.h"}}

# The libraries without windows (and platform/ but for its two parts below):
# none includes a widget header. platform/ui holds the windows' dialogs;
# platform/print, Qt's printer support (which links QtWidgets), is for the
# device output of print alone.
WINDOWLESS = {"platform", "barcode", "text", "document", "file", "data", "render", "print"}
WIDGET_PLATFORM_PARTS = {"ui": set(), "print": {"print"}}  # part: the libraries that may include it
WIDGET_QT_MODULES = ("QtWidgets", "QtPrintSupport")
QT_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"](?:(Qt[A-Za-z]+)/)?([A-Za-z_0-9.]+)[>"]', re.M)


def widget_qt_headers():
    """The header names of Qt's widget modules, as the system's Qt holds them."""
    names = set()
    for top in glob.glob("/usr/include/*/qt6") + glob.glob("/usr/include/qt6"):
        for module in WIDGET_QT_MODULES:
            folder = os.path.join(top, module)
            if os.path.isdir(folder):
                names.update(os.listdir(folder))
    return names


def windowless(lib, rel):
    """Whether the file (its path below src/, split) belongs to a part without windows."""
    if lib == "platform" and len(rel) > 2 and rel[1] in WIDGET_PLATFORM_PARTS:
        return False
    return lib in WINDOWLESS


def widget_includes(lib, text, qt_widget_names):
    """(offset, header) of each widget header the text includes."""
    for m in QT_INCLUDE.finditer(text):
        module, name = m.group(1), m.group(2)
        if module in WIDGET_QT_MODULES or (module is None and name in qt_widget_names):
            yield m.start(), f"<{module + '/' if module else ''}{name}>"
    for m in INCLUDE.finditer(text):
        rest = m.group(2).split("/")
        part = rest[0] if len(rest) > 1 else None
        if m.group(1) == "platform" and part in WIDGET_PLATFORM_PARTS and lib not in WIDGET_PLATFORM_PARTS[part]:
            yield m.start(), f"platform/{part}/"


# The program's designer (programDesigner(): its document, reached as
# labelDocument(), the design context with its driver resolution and zoom,
# the canvas editor, the property editor, the print run and the undo
# history, reached as undoHistory()) is made at the designer's top and
# handed down; every library below app/ is given the one it works on, and
# so is every room of app/ but the two listed here: the shell, which makes
# the designer and hands it out (and installs the process's fatal-error
# handler, which std::terminate cannot hand anything); and the frame, which
# declares the accessors. A room that is not listed (a new one too) is
# refused the accessors.
# designContext(), canvasEditor() and objectPropertyEditor() were the
# libraries' own instances before the shell made them, and stay refused.
GLOBAL_ACCESSOR = re.compile(
    r'\b(labelDocument|undoHistory|programDesigner|designContext|canvasEditor|objectPropertyEditor)\s*\(\s*\)')
ACCESSOR_APP_ROOMS = {"shell", "frame"}
ACCESSOR_FILES = set()
# printEngine() was the designer's print run before the designer held it;
# the run is handed to the windows and commands that print as the design
# context is, so that only the shell and the frame, which make and hold the
# designer, may name it (and none does).
RUN_ACCESSOR = re.compile(r'\b(printEngine)\s*\(\s*\)')
RUN_ACCESSOR_APP_ROOMS = {"shell", "frame"}
# (the accessors, the rooms of app/ that may call them, the files that may,
# what a file that reaches for them is given instead)
ACCESSOR_RULES = (
    (GLOBAL_ACCESSOR, ACCESSOR_APP_ROOMS, ACCESSOR_FILES, "the document or designer"),
    (RUN_ACCESSOR, RUN_ACCESSOR_APP_ROOMS, set(), "the print run"),
)
LINE_COMMENT = re.compile(r'//[^\n]*')


def global_accessor_uses(lib, rel, text):
    """(offset, accessor, what it is given) of each reach for the program's
    document, designer or print run in a file that is to be given them."""
    code = LINE_COMMENT.sub(lambda m: " " * len(m.group(0)), text)
    for accessor, app_rooms, files, given in ACCESSOR_RULES:
        if "/".join(rel) in files or (lib == "app" and len(rel) > 2 and rel[1] in app_rooms):
            continue
        for m in accessor.finditer(code):
            yield m.start(), m.group(1), given


INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_0-9]+)/([^"]*)"', re.M)
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def hidden_project_includes(src, folder, text):
    """(offset, include, why) of each project header the text includes other
    than by its path from src/ in quotes."""
    for m in ANY_INCLUDE.finditer(text):
        bracket, name = m.group(1), m.group(2).strip()
        first = name.split("/")[0]
        from_src = os.path.isfile(os.path.join(src, name)) and (first in LEVELS or first in OUTSIDE)
        beside = os.path.isfile(os.path.normpath(os.path.join(folder, name)))
        shown = f"{bracket}{name}{'>' if bracket == '<' else bracket}"
        if bracket == "<" and (from_src or first in LEVELS or first in OUTSIDE):
            yield m.start(), shown, "in angle brackets"
        elif bracket == '"' and (name.startswith(".") or (beside and not from_src)):
            yield m.start(), shown, "by a relative path"


def library_allows(lib, target):
    if lib == target:
        return True
    if lib in OUTSIDE:
        return target in OUTSIDE[lib]
    if lib not in LEVELS or target not in LEVELS:
        return False
    return LEVELS[target] < LEVELS[lib] or (lib, target) in PEERS


def rooms_folder(rel):
    """The folder in rooms that the path (below src/, split) lies in, or None."""
    for folder in LIBRARY_ROOMS:
        parts = folder.split("/")
        if rel[:len(parts)] == parts and len(rel) > len(parts):
            return folder
    return None


def room_of(folder, rel):
    """The room of the path (below src/, split) in the folder's rooms; None
    for a file at the folder's top."""
    depth = len(folder.split("/"))
    return rel[depth] if len(rel) > depth + 1 else None


def top_file_allowed(folder, rel):
    if folder not in TOP_FILES_ALLOWED or len(rel) != len(folder.split("/")) + 1:
        return False
    names = TOP_FILES_ALLOWED[folder]
    return names is None or rel[-1] in names


def problems(src):
    found = []
    qt_widget_names = widget_qt_headers()
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).split(os.sep)
            if len(rel) < 2:
                continue  # the programs' main files may include anything
            lib = rel[0]
            folder = rooms_folder(rel)
            rooms = LIBRARY_ROOMS.get(folder)
            room = room_of(folder, rel) if rooms is not None else None
            top_file = folder is not None and top_file_allowed(folder, rel)
            if rooms is not None and name != "CMakeLists.txt" and room not in rooms and not top_file:
                where = os.path.relpath(path, os.path.dirname(src))
                found.append(f"{where}: {folder} keeps its files in its rooms, and this one is in none of them")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            if windowless(lib, rel):
                for start, header in widget_includes(lib, text, qt_widget_names):
                    line = text.count("\n", 0, start) + 1
                    where = f"{os.path.relpath(path, os.path.dirname(src))}:{line}"
                    found.append(f"{where}: {lib} has no windows and includes the widget header {header}")
            for start, accessor, given in global_accessor_uses(lib, rel, text):
                line = text.count("\n", 0, start) + 1
                where = f"{os.path.relpath(path, os.path.dirname(src))}:{line}"
                reaching = f"app/{rel[1]}" if lib == "app" else lib
                found.append(f"{where}: {reaching} reaches the program's {accessor}(); "
                             f"it is given {given} it works on")
            for start, shown, why in hidden_project_includes(src, root, text):
                line = text.count("\n", 0, start) + 1
                where = f"{os.path.relpath(path, os.path.dirname(src))}:{line}"
                found.append(f"{where}: includes the project header {shown} {why}; "
                             "name it by its path from src/ in quotes")
            for m in INCLUDE.finditer(text):
                target = m.group(1)
                included = [target] + m.group(2).split("/")
                line = text.count("\n", 0, m.start()) + 1
                where = f"{os.path.relpath(path, os.path.dirname(src))}:{line}"
                if target not in LEVELS and target not in OUTSIDE:
                    continue  # not one of ours (a Qt or system header in quotes)
                if not library_allows(lib, target):
                    found.append(f"{where}: {lib} includes {target}/, which stands above it")
                elif room and rooms_folder(included) == folder:
                    sub = room_of(folder, included)
                    if sub and sub != room and sub in rooms and sub not in rooms[room]:
                        found.append(f"{where}: room {folder}/{room} includes {folder}/{sub}/, not in its list")
    return found


def way_back(rooms, start, goal):
    """The rooms from `start` to `goal` along the table's lists, or None."""
    paths, seen = [[start]], {start}
    while paths:
        path = paths.pop(0)
        if path[-1] == goal:
            return path
        for nxt in sorted(rooms.get(path[-1], set())):
            if nxt not in seen:
                seen.add(nxt)
                paths.append(path + [nxt])
    return None


def two_way_rooms():
    """Each pair of rooms that the tables let include each other, directly or
    through other rooms."""
    found = []
    for lib, rooms in LIBRARY_ROOMS.items():
        for a in sorted(rooms):
            for b in sorted(rooms[a]):
                back = way_back(rooms, b, a)
                if back is None or (len(back) == 2 and b < a):
                    continue  # one way, or a direct pair already named from its other side
                through = "" if len(back) == 2 else f" (back through {', '.join(back[1:-1])})"
                found.append(f"scripts/check-includes.sh: rooms {lib}/{a} and {lib}/{b} may include each other{through}")
    return found


def main():
    src = os.path.abspath(sys.argv[1])
    found = problems(src) + two_way_rooms()
    for p in found:
        print(p)
    if found:
        print(f"check-includes: {len(found)} against the order or the rooms (scripts/check-includes.sh)")
        return 1
    print("check-includes: every include follows the libraries' order and the rooms' list, "
          "names its header by its path from src/, no library without windows includes a widget header, "
          "and none below the designer's top, nor a room of it handed them, reaches for the program's "
          "document or designer, nor any outside the shell and the frame for a process-wide print run")
    return 0


sys.exit(main())
PY

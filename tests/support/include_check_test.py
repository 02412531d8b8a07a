#!/usr/bin/env python3
"""The include check (scripts/check-includes.sh) on a copy of the source
tree: the tree as it stands passes, and each include planted in it that
goes against the rooms' tables or hides its header behind a relative path
or angle brackets, and each reach below the designer's top for the
program's document or design context, and each reach outside the shell and
the frame for a process-wide print run, is refused with its file, line and
reason; the calls the rooms may make pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(TOP, 'scripts', 'check-includes.sh')

# (what, file below src/, the planted line, what the refusal says)
PLANTED = [
    ('an engine reaches up to the print run', 'data/db/db_connection.cpp', '#include "data/run/source_cache.h"',
     'room data/db includes data/run/, not in its list'),
    ('the print run reaches the wizard', 'data/run/field_fetch.cpp', '#include "data/ui/add_source.h"',
     'room data/run includes data/ui/, not in its list'),
    ('the kinds reach an engine', 'data/sources/kind_table.cpp', '#include "data/db/db_backend.h"',
     'room data/sources includes data/db/, not in its list'),
    ('a header beside the file', 'document/object_names.cpp', '#include "label_object.h"',
     '"label_object.h" by a relative path'),
    ('a path up and over', 'render/text_metrics.cpp', '#include "../document/label_object.h"',
     '"../document/label_object.h" by a relative path'),
    ('a path from the library folder', 'platform/settings.cpp', '#include "gdi/objects/color.h"',
     '"gdi/objects/color.h" by a relative path'),
    ('a project header in angle brackets', 'print/run/print_command.cpp', '#include <document/label_object.h>',
     '<document/label_object.h> in angle brackets'),
    ('a reader names its neighbour room upwards', 'data/run/field_fetch.cpp', '#include "../sources/kind_table.h"',
     '"../sources/kind_table.h" by a relative path'),
    ('a top file of data/ reaches into a room beside it', 'data/combined_data.cpp', '#include "run/edb_source.h"',
     '"run/edb_source.h" by a relative path'),
    ('a print file names its neighbour', 'print/layout/crop_marks.cpp', '#include "cut_lines.h"',
     '"cut_lines.h" by a relative path'),
    ('a print file reaches a library in angle brackets', 'print/layout/crop_marks.cpp',
     '#include <render/bitmap_conversions.h>',
     '<render/bitmap_conversions.h> in angle brackets'),
    ('a drawing file names its neighbour', 'platform/gdi/objects/brush.cpp', '#include "pen.h"',
     '"pen.h" by a relative path'),
    ('a drawing file names its own folder in angle brackets', 'platform/gdi/objects/brush.cpp',
     '#include <platform/gdi/objects/color.h>', '<platform/gdi/objects/color.h> in angle brackets'),
    ('the page layout reaches up to the print run', 'print/layout/page_layout.cpp',
     '#include "print/run/print_run.h"', 'room print/layout includes print/run/, not in its list'),
    ('an output reaches the print windows', 'print/output/page_output.cpp',
     '#include "print/windows/print_settings_layout.h"', 'room print/output includes print/windows/, not in its list'),
    ('the print run reaches the images job', 'print/run/print_run.cpp', '#include "print/images/image_job.h"',
     'room print/run includes print/images/, not in its list'),
    ('the fonts reach the device context', 'platform/gdi/fonts/font_engine.cpp',
     '#include "platform/gdi/device/device_context.h"',
     'room platform/gdi/fonts includes platform/gdi/device/, not in its list'),
    ('the page writer reaches the vector device', 'platform/gdi/pdf/pdf_document.cpp',
     '#include "platform/gdi/vector/vector_dc.h"', 'room platform/gdi/pdf includes platform/gdi/vector/, not in its list'),
    ('the drawing objects reach the geometry', 'platform/gdi/objects/brush.cpp',
     '#include "platform/gdi/geometry/geometry.h"',
     'room platform/gdi/objects includes platform/gdi/geometry/, not in its list'),
    ('the barcode painter reads the zoom of the program\'s document', 'render/barcode/barcode_painter.cpp',
     'static float planted() { return qb::app::labelDocument().zoomFactor; }',
     "render reaches the program's labelDocument()"),
    ('a print job reads the designer\'s driver', 'print/run/print_job.cpp',
     'static int planted() { return qb::render::designContext().designDpi(); }',
     "print reaches the program's designContext()"),
    ('a picture export takes the designer\'s resolution', 'export/export_canvas.cpp',
     'static auto planted() { return qb::render::designContext ( ).resolution(); }',
     "export reaches the program's designContext()"),
    ('a barcode window reaches for the program\'s document', 'barcode_ui/windows/add_on_window.cpp',
     'static int planted() { return qb::app::labelDocument().currentObject; }',
     "barcode_ui reaches the program's labelDocument()"),
    ('an editor room snaps in the designer\'s driver', 'editor/sizing/typed_size.cpp',
     'static auto planted() { return qb::render::designContext().resolution(); }',
     "editor reaches the program's designContext()"),
    ('the first label is made in the program\'s document', 'newlabel/startup_label.cpp',
     'static void planted() { qb::app::labelDocument().documentOpen = 1; }',
     "newlabel reaches the program's labelDocument()"),
    ('the save question reads the program\'s document', 'app/label/shut_down.cpp',
     'static bool planted() { return qb::app::labelDocument().documentModified != 0; }',
     "app/label reaches the program's labelDocument()"),
    ('a data-source window edits through the program\'s designer', 'app/data_sources/source_definition_store.cpp',
     'static auto& planted() { return qb::app::programDesigner().document(); }',
     "app/data_sources reaches the program's programDesigner()"),
    ('the clipboard starts the program\'s history again', 'app/editing/clipboard_commands.cpp',
     'static void planted() { qb::app::undoHistory().restartHistory(); }',
     "app/editing reaches the program's undoHistory()"),
    ('the preview draws the pages of a process-wide run', 'app/print_windows/preview_window.cpp',
     'static int planted() { return qb::print::printEngine().labelNumber(); }',
     "app/print_windows reaches the program's printEngine(); it is given the print run"),
    ('the new-label commands reach for a run', 'app/label/new_label_commands.cpp',
     'static auto& planted() { return qb::print::printEngine ( ); }',
     "app/label reaches the program's printEngine(); it is given the print run"),
    ('a print job takes the designer\'s run', 'print/run/print_job.cpp',
     'static int planted() { return qb::print::printEngine().getLabelCount(); }',
     "print reaches the program's printEngine(); it is given the print run"),
]

# (what, file below src/, the planted line): calls the check lets through.
ALLOWED = [
    ('the shell, which makes the designer, names the run', 'app/shell/program_designer.cpp',
     'static int planted() { return qb::print::printEngine().labelNumber(); }'),
    ('the frame, which holds the designer, names the run', 'app/frame/services.cpp',
     'static int planted() { return qb::print::printEngine().labelNumber(); }'),
    ('a comment names the run', 'print/run/print_job.cpp', '// not printEngine() any more'),
]

# (what, a file put below src/, what the refusal says): a file of a folder in
# rooms that stands in none of them.
STRAYS = [
    ('a file at the top of print/', 'print/stray.cpp', 'print keeps its files in its rooms'),
    ('a header at the top of gdi/ beside the one include', 'platform/gdi/stray.h',
     'platform/gdi keeps its files in its rooms'),
    ('a file in a folder of print/ that is no room', 'print/misc/stray.cpp', 'print keeps its files in its rooms'),
]


def run_check(src):
    return subprocess.run(['bash', CHECK, src], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.tree = os.path.join(cls.scratch.name, 'src')
        shutil.copytree(os.path.join(TOP, 'src'), cls.tree)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_tree_as_it_stands_passes(self):
        result = run_check(self.tree)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def check_with_line(self, path, line):
        """The check's result with `line` appended to src/`path`, and the
        line's number; the file is put back as it was."""
        target = os.path.join(self.tree, path)
        with open(target, encoding='utf-8') as f:
            kept = f.read()
        try:
            with open(target, 'a', encoding='utf-8') as f:
                f.write(line + '\n')
            return run_check(self.tree), kept.count('\n') + 1
        finally:
            with open(target, 'w', encoding='utf-8') as f:
                f.write(kept)

    def test_each_planted_include_is_refused(self):
        for what, path, line, refusal in PLANTED:
            with self.subTest(what):
                result, planted_at = self.check_with_line(path, line)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'src/{path}:{planted_at}: ', result.stdout)
                self.assertIn(refusal, result.stdout)

    def test_each_allowed_call_passes(self):
        for what, path, line in ALLOWED:
            with self.subTest(what):
                result, _ = self.check_with_line(path, line)
                self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_file_outside_the_rooms_is_refused(self):
        for what, path, refusal in STRAYS:
            with self.subTest(what):
                target = os.path.join(self.tree, path)
                made = os.path.dirname(target)
                new_folder = not os.path.isdir(made)
                os.makedirs(made, exist_ok=True)
                try:
                    with open(target, 'w', encoding='utf-8') as f:
                        f.write('// nothing\n')
                    result = run_check(self.tree)
                finally:
                    os.remove(target)
                    if new_folder:
                        os.rmdir(made)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'src/{path}: {refusal}', result.stdout)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])

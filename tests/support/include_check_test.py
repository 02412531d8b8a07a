#!/usr/bin/env python3
"""The include check (scripts/check-includes.sh) on a copy of the source
tree: the tree as it stands passes, and each include planted in it that
goes against the rooms' tables or hides its header behind a relative path
or angle brackets is refused with its file, line and reason."""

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
    ('a path from the library folder', 'platform/settings.cpp', '#include "gdi/color.h"',
     '"gdi/color.h" by a relative path'),
    ('a project header in angle brackets', 'print/print_command.cpp', '#include <document/label_object.h>',
     '<document/label_object.h> in angle brackets'),
    ('a reader names its neighbour room upwards', 'data/run/field_fetch.cpp', '#include "../sources/kind_table.h"',
     '"../sources/kind_table.h" by a relative path'),
    ('a top file of data/ reaches into a room beside it', 'data/combined_data.cpp', '#include "run/edb_source.h"',
     '"run/edb_source.h" by a relative path'),
    ('a print file names its neighbour', 'print/crop_marks.cpp', '#include "barcode_check_answers.h"',
     '"barcode_check_answers.h" by a relative path'),
    ('a print file reaches a library in angle brackets', 'print/crop_marks.cpp', '#include <render/bitmap_conversions.h>',
     '<render/bitmap_conversions.h> in angle brackets'),
    ('a drawing file names its neighbour', 'platform/gdi/brush.cpp', '#include "clip_region.h"',
     '"clip_region.h" by a relative path'),
    ('a drawing file names its own folder in angle brackets', 'platform/gdi/brush.cpp',
     '#include <platform/gdi/color.h>', '<platform/gdi/color.h> in angle brackets'),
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

    def test_each_planted_include_is_refused(self):
        for what, path, line, refusal in PLANTED:
            with self.subTest(what):
                target = os.path.join(self.tree, path)
                with open(target, encoding='utf-8') as f:
                    kept = f.read()
                planted_at = kept.count('\n') + 1
                try:
                    with open(target, 'a', encoding='utf-8') as f:
                        f.write(line + '\n')
                    result = run_check(self.tree)
                finally:
                    with open(target, 'w', encoding='utf-8') as f:
                        f.write(kept)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'src/{path}:{planted_at}: ', result.stdout)
                self.assertIn(refusal, result.stdout)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])

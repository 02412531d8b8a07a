#!/usr/bin/env python3
"""The planner of test batches (cmake/test_batches.py) on small trees of
its own: which files share a batch, and what a batch source holds. A file
may share a batch only where no name another member (or a header only that
member includes) declares is a word it looks up; each case holds a pair of
files that must share one or must not.

Usage: test_batches_test.py <ctags>; exits 77 (a skip) without a usable
universal-ctags."""

import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLANNER = os.path.join(TOP, 'cmake', 'test_batches.py')
SKIPPED = 77
CTAGS = sys.argv.pop(1) if len(sys.argv) > 1 else 'ctags'


def in_namespace(body, includes=''):
    """A test file in the style of the model folders: namespace qb::x { namespace { ... } }."""
    return f'{includes}#include <gtest/gtest.h>\n\nnamespace qb::x {{\nnamespace {{\n\n{body}\n\n}}  // namespace\n}}  // namespace qb::x\n'


def at_top(body, includes=''):
    """A test file in the style of the window tests: an anonymous namespace at the top level."""
    return f'{includes}#include <gtest/gtest.h>\n\nnamespace {{\n\n{body}\n\n}}  // namespace\n'


HEADER = '#pragma once\nnamespace qb::x {\nint encode(int value);\n}  // namespace qb::x\n'
OTHER_HEADER = '#pragma once\nnamespace qb::y {\nint encode(double value);\n}  // namespace qb::y\n'
TEST_NAMESPACE_HEADER = '#pragma once\nnamespace qb::x::test {\nint probe();\n}  // namespace qb::x::test\n'
MEMBER_HEADER = '#pragma once\nnamespace qb::z {\nstruct Coder {\n  int encode() const { return 2; }\n};\n}  // namespace qb::z\n'
SCOPED_HEADER = '#pragma once\nnamespace qb::x {\nenum class Fit { kNone, kAll };\n}  // namespace qb::x\n'
UNSCOPED_HEADER = '#pragma once\nnamespace qb::x {\nenum Fit { kNone, kAll };\n}  // namespace qb::x\n'

# (what, first file, second file, whether they may share a batch)
CASES = [
    ('the same helper in both', in_namespace('int helper() { return 1; }\nTEST(A, B) { EXPECT_EQ(helper(), 1); }'),
     in_namespace('int helper() { return 2; }\nTEST(C, D) { EXPECT_EQ(helper(), 2); }'), False),
    ('helpers of other names', in_namespace('int one() { return 1; }\nTEST(A, B) { EXPECT_EQ(one(), 1); }'),
     in_namespace('int two() { return 2; }\nTEST(C, D) { EXPECT_EQ(two(), 2); }'), True),
    ('an overload of a name the other calls', in_namespace('int check(int v) { return v; }\nTEST(A, B) { check(1); }'),
     in_namespace('TEST(C, D) { EXPECT_EQ(check(2.5), 2.5); }', '#include "y.h"\n'), False),
    ('the same helper at the top level, wrapped', at_top('QString u(const char* s);\nTEST(A, B) { u("a"); }'),
     at_top('QString u(const char* s);\nTEST(C, D) { u("b"); }'), True),
    ('a header of one declares a name the other calls',
     in_namespace('TEST(A, B) { EXPECT_EQ(encode(1), 1); }', '#include "x.h"\n'),
     in_namespace('TEST(C, D) { EXPECT_EQ(encode(2), 2); }', '#include "y.h"\n'), False),
    ('both include the header', in_namespace('TEST(A, B) { EXPECT_EQ(encode(1), 1); }', '#include "x.h"\n'),
     in_namespace('TEST(C, D) { EXPECT_EQ(encode(2), 2); }', '#include "x.h"\n'), True),
    ('a header of a wrapped file declares a name the other calls',
     at_top('TEST(A, B) { EXPECT_EQ(qb::x::encode(1), 1); }', '#include "x.h"\n'),
     at_top('int encode(int v) { return v; }\nTEST(C, D) { EXPECT_EQ(encode(2), 2); }'), False),
    ('the name only as a member of the other', in_namespace('TEST(A, B) { EXPECT_EQ(encode(1), 1); }', '#include "x.h"\n'),
     in_namespace('TEST(C, D) { qb::z::Coder c; EXPECT_EQ(c.encode(), 2); }', '#include "z.h"\n'), True),
    ('a namespace of one is the other\'s qualifier',
     in_namespace('TEST(A, B) { EXPECT_EQ(test::probe(), 1); }', '#include "t.h"\n'),
     in_namespace('TEST(C, D) { EXPECT_EQ(test::decoded(), 1); }'), False),
    ('a namespace of one is only a variable of the other',
     in_namespace('TEST(A, B) { EXPECT_EQ(test::probe(), 1); }', '#include "t.h"\n'),
     in_namespace('TEST(C, D) { int test = 1; EXPECT_EQ(test, 1); }'), True),
    ('the same using-declaration in both', in_namespace('using p::gbk;\nTEST(A, B) { gbk("a"); }'),
     in_namespace('using p::gbk;\nTEST(C, D) { gbk("b"); }'), True),
    ('a using-declaration and a helper of the name', in_namespace('using p::gbk;\nTEST(A, B) { gbk("a"); }'),
     in_namespace('int gbk(const char*) { return 0; }\nTEST(C, D) { gbk("b"); }'), False),
    ('the same using-directive in both', in_namespace('using namespace qb::doc;\nTEST(A, B) {}'),
     in_namespace('using namespace qb::doc;\nTEST(C, D) {}'), True),
    ('other using-directives', in_namespace('using namespace qb::doc;\nTEST(A, B) {}'),
     in_namespace('using namespace qb::file;\nTEST(C, D) {}'), False),
    ('a header\'s scoped enumerator and a helper of its name',
     in_namespace('TEST(A, B) { EXPECT_NE(int(Fit::kNone), 1); }', '#include "scoped.h"\n'),
     in_namespace('int kNone() { return 0; }\nTEST(C, D) { EXPECT_EQ(kNone(), 0); }'), True),
    ('a header\'s enumerator and a helper of its name',
     in_namespace('TEST(A, B) { EXPECT_NE(int(Fit::kNone), 1); }', '#include "unscoped.h"\n'),
     in_namespace('int kNone() { return 0; }\nTEST(C, D) { EXPECT_EQ(kNone(), 0); }'), False),
    ('a wrapped file and one in a namespace', at_top('TEST(A, B) {}'), in_namespace('TEST(C, D) {}'), False),
    ('an include after the first line of code', in_namespace('TEST(A, B) {}'),
     in_namespace('TEST(C, D) {}') + '#include "x.h"\n', False),
]


class Tree:
    """A source tree with src/ headers and one folder of test files."""

    def __init__(self, files):
        self.folder = tempfile.TemporaryDirectory()
        self.top = self.folder.name
        os.makedirs(os.path.join(self.top, 'src'))
        os.makedirs(os.path.join(self.top, 'tests', 'x'))
        headers = (('x.h', HEADER), ('y.h', OTHER_HEADER), ('t.h', TEST_NAMESPACE_HEADER), ('z.h', MEMBER_HEADER),
                   ('scoped.h', SCOPED_HEADER), ('unscoped.h', UNSCOPED_HEADER))
        for name, text in headers:
            self.write(os.path.join('src', name), text)
        self.paths = [self.write(os.path.join('tests', 'x', name), text) for name, text in files]

    def write(self, name, text):
        path = os.path.join(self.top, name)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        return path

    def plan(self, size=8):
        """The batches as lists of file names, and the sources by batch."""
        out = os.path.join(self.top, 'out')
        result = subprocess.run([sys.executable, PLANNER, '--ctags', CTAGS, '--size', str(size), '--top', self.top,
                                 '--out', out, '--group', 'x_batch_1'] + self.paths,
                                check=True, capture_output=True, text=True)
        batches = []
        for line in result.stdout.splitlines():
            kind, _, *rest = line.split('|')
            if kind == 'batch':
                with open(rest[0], encoding='utf-8') as f:
                    batches.append(([os.path.basename(p) for p in rest[1:]], f.read()))
        return batches


class Planner(unittest.TestCase):
    def test_pairs_share_a_batch_only_where_no_name_reaches_the_other(self):
        for what, first, second, shared in CASES:
            with self.subTest(what):
                tree = Tree([('a_test.cpp', first), ('b_test.cpp', second)])
                batches = [names for names, _ in tree.plan()]
                self.assertEqual(batches, [['a_test.cpp', 'b_test.cpp']] if shared else [])

    def test_a_batch_includes_the_headers_first_and_wraps_files_at_the_top_level(self):
        tree = Tree([('a_test.cpp', at_top('#define LOCAL 1\nTEST(A, B) {}', '#include "x.h"\n')),
                     ('b_test.cpp', at_top('TEST(C, D) {}', '#include <vector>\n'))])
        [(names, source)] = tree.plan()
        self.assertEqual(names, ['a_test.cpp', 'b_test.cpp'])
        lines = source.splitlines()
        first_file = lines.index('namespace qb_test_file_a_test {')
        self.assertLess(lines.index('#include "x.h"'), first_file)
        self.assertLess(lines.index('#include <vector>'), first_file)
        self.assertEqual(lines[first_file + 1], f'#include "{tree.paths[0]}"')
        self.assertEqual(lines[first_file + 3], '#undef LOCAL')
        self.assertIn('namespace qb_test_file_b_test {', lines)

    def test_files_with_a_using_directive_come_last(self):
        tree = Tree([('a_test.cpp', in_namespace('using namespace qb::doc;\nTEST(A, B) {}')),
                     ('b_test.cpp', in_namespace('TEST(C, D) {}'))])
        [(names, _)] = tree.plan()
        self.assertEqual(names, ['b_test.cpp', 'a_test.cpp'])

    def test_a_batch_holds_at_most_its_size(self):
        files = [(f'f{i}_test.cpp', in_namespace(f'TEST(A{i}, B) {{}}')) for i in range(5)]
        self.assertEqual([len(names) for names, _ in Tree(files).plan(size=2)], [2, 2])


def ctags_usable():
    try:
        version = subprocess.run([CTAGS, '--version'], capture_output=True, text=True).stdout
    except OSError:
        return False
    return 'Universal Ctags' in version and '+json' in version


if __name__ == '__main__':
    if not ctags_usable():
        print(f'test_batches_test: no universal-ctags with JSON output at {CTAGS}')
        sys.exit(SKIPPED)
    unittest.main()

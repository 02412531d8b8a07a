#!/usr/bin/env python3
"""Groups the test files of one folder into batches compiled as one
translation unit each, and writes each batch's source.

Most of a test file's compile time goes into instantiating the same
GoogleTest and Qt templates and parsing the same headers as its
neighbours; compiled together, a batch does that once. The files were
written to be compiled alone, so a batch must not change what any line of
them means: a name one file declares, or a header only it includes, must
not reach a name another file looks up. Compiled alone, that file found
something else (or a better overload) under that name, and would now find
this one, maybe without a word. So a file joins a batch only when no name
declared by another member, or by a project header only that member
includes, is a word of its text; universal-ctags reads the declarations
(functions, types, variables, constants, enumerators, namespaces, at
namespace scope; a name two files declare alike, such as the same
using-declaration, is no clash).

Two kinds of file:
* A file that opens no named namespace (its helpers and cases sit in an
  anonymous namespace at the top level) is included inside a namespace of
  its own, qb_test_file_<stem>, so that nothing it declares reaches
  another file, however they are named; only its headers count.
* A file that opens named namespaces (namespace qb::barcode { ... }) is
  included as it is, and what it declares counts too. A file with a
  using-directive at namespace scope (using namespace qb::document;) shares
  a batch only with files whose directives are the same, and comes after
  the others, since a directive reaches every line after it.

The headers of a batch's files are included first, at the top level (the
#include lines inside the files then find them read), and macros a file
defines are undefined after it. A file with an #include after its first
line of code is compiled alone. With GCC, a class whose base is in an
anonymous namespace is warned about when it is not in the main file (it
would be in a header); in a batch every test file is an included file, so
the batch turns that warning off for its test files, after the headers.

Usage: test_batches.py --ctags <ctags> --size <files per batch> --top <source tree>
                       --out <folder> [--group <name> <files...>]...
The files of a group may share batches (they belong to one program and
ask for the same definitions and libraries). Prints, separated by '|',
"batch", the group, the source and the files of each batch of two files or
more (files in none are compiled alone), then "read", "-" and every file
the plan was made from.
"""

import argparse
import json
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
NAMED_NAMESPACE = re.compile(r'^\s*(inline\s+)?namespace\s+[A-Za-z_][\w:]*\s*\{', re.M)
USING_DECLARATION = re.compile(r'using\s+(typename\s+)?([\w:]+)\s*;')
# GoogleTest's macros, which ctags takes for functions at namespace scope.
MACRO_CALL = re.compile(r'[A-Z][A-Z0-9_]*')
# What the words of a text are read from: comments, string and character
# literals (raw strings too) are left out.
LEXEME = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                    r"'(?:\\.|[^'\\\n])*'|"
                    r'(?P<before>\.|->|::)?\s*(?:template\s+)?(?P<word>[A-Za-z_]\w*)(?P<after>(?=\s*::))?', re.S)
DECLARED = 'decl'  # a declaration of the file's own: it clashes with any use


def words_of(text):
    """The names a text may look up: unqualified, after a '::', and before
    a '::' (a namespace is found only there). Members reached through . or
    -> are left out: no declaration outside a class changes those."""
    unqualified, qualified, prefixes = set(), set(), set()
    for m in LEXEME.finditer(text):
        word = m.group('word')
        if not word:
            continue
        before = m.group('before')
        if before in ('.', '->'):
            continue
        (qualified if before == '::' else unqualified).add(word)
        if m.group('after') is not None:
            prefixes.add(word)
    return unqualified, qualified, prefixes


class Declarations:
    """Names declared at namespace scope: for each, what it stands for where
    two declarations of it may agree, and whether every declaration of it is
    inside an anonymous namespace (where only an unqualified use finds it)."""

    def __init__(self):
        self.names = {}
        self.directives = set()  # (scope, namespace) of using-directives
        self.macros = set()
        self.scoped_enums = set()  # their full names; ctags lists them after their enumerators

    def add_tag(self, tag):
        kind, name, scope_kind, scope = tag['kind'], tag['name'], tag.get('scopeKind'), tag.get('scope', '')
        if kind == 'macro':
            self.macros.add(name)
        elif kind == 'using':
            self.directives.add((re.sub(r'__anon\w+', '(anonymous)', scope), name))
        elif name.startswith('__anon'):
            return
        elif kind == 'enumerator' and scope in self.scoped_enums:
            return  # enum class: its enumerators are named through it
        elif kind != 'enumerator' and scope_kind not in (None, 'namespace'):
            return  # a member, or a name inside a function
        elif kind in ('function', 'prototype') and MACRO_CALL.fullmatch(name):
            return  # TEST(...) { ... } and its kin
        else:
            self.merge_name(name, meaning_of(tag), '__anon' in scope)

    def merge_name(self, name, meaning, anonymous):
        if name in self.names:
            known, known_anonymous = self.names[name]
            meaning = meaning if known == meaning else DECLARED
            anonymous = anonymous and known_anonymous
        self.names[name] = (meaning, anonymous)


def meaning_of(tag):
    if tag['kind'] == 'namespace':
        scope = tag.get('scope')
        return 'namespace ' + (scope + '::' if scope else '') + tag['name']
    if tag['kind'] == 'name':
        using = USING_DECLARATION.search(tag.get('pattern', ''))
        if using:
            # A relative name means the same from the same named namespace.
            named = '::'.join(p for p in tag.get('scope', '').split('::') if not p.startswith('__anon'))
            spelled = using.group(2)
            return 'using ' + (spelled.lstrip(':') if spelled.startswith('::') else named + ' ' + spelled)
    if tag['kind'] == 'typedef' and 'typeref' in tag:
        return 'alias ' + tag['typeref']
    return DECLARED


class Headers:
    """The project headers a file includes, directly or through others."""

    def __init__(self, top):
        self.roots = [os.path.join(top, 'src'), os.path.join(top, 'tests')]
        tests = os.path.join(top, 'tests')
        self.roots += [os.path.join(tests, d) for d in sorted(os.listdir(tests))
                       if os.path.isdir(os.path.join(tests, d))]
        self.closures = {}
        self.resolved = {}

    def resolve(self, includer, header):
        """Every project file the line may name (more than one when the
        include path decides): a header of the system is none."""
        key = (os.path.dirname(includer), header)
        if key not in self.resolved:
            beside = os.path.join(key[0], header)
            if os.path.exists(beside):
                self.resolved[key] = [os.path.abspath(beside)]
            else:
                candidates = (os.path.join(r, header) for r in self.roots)
                self.resolved[key] = [os.path.abspath(p) for p in candidates if os.path.exists(p)]
        return self.resolved[key]

    def closure(self, path):
        if path in self.closures:
            return self.closures[path]
        self.closures[path] = found = set()
        with open(path, encoding='utf-8') as f:
            for line in f:
                include = INCLUDE.match(line)
                if include and include.group(1) == '"':
                    for header in self.resolve(path, include.group(2)):
                        found.add(header)
                        found |= self.closure(header)
        return found


class TestFile:
    def __init__(self, path, headers):
        self.path = os.path.abspath(path)
        self.stem = os.path.splitext(os.path.basename(path))[0]
        with open(self.path, encoding='utf-8') as f:
            text = f.read()
        self.unqualified, self.qualified, self.prefixes = words_of(text)
        self.words = self.unqualified | self.qualified
        self.wrapped = not NAMED_NAMESPACE.search(text) and 'extern "C"' not in text
        self.includes = []  # the #include lines before the first line of code
        self.late_include = False
        self.read_includes(text)
        self.headers = headers.closure(self.path)
        self.own = Declarations()

    def read_includes(self, text):
        code_started = False
        in_comment = False
        for line in text.split('\n'):
            stripped = line.strip()
            if in_comment:
                in_comment = '*/' not in stripped
                continue
            if not stripped or stripped.startswith('//'):
                continue
            if stripped.startswith('/*'):
                in_comment = '*/' not in stripped
                continue
            include = INCLUDE.match(line)
            if include and not code_started:
                self.includes.append(self.hoisted(include.group(1), include.group(2)))
            elif include:
                self.late_include = True
            elif not stripped.startswith('#'):
                code_started = True

    def hoisted(self, bracket, header):
        """The #include line as it reads from a batch source in another folder."""
        if bracket == '"':
            beside = os.path.join(os.path.dirname(self.path), header)
            if os.path.exists(beside):
                return f'#include "{os.path.abspath(beside)}"'
            return f'#include "{header}"'
        return f'#include <{header}>'

    def alone(self):
        """The names the file could see compiled alone, with their meanings."""
        names = Declarations()
        for source in [self.own] + [self.declarations_of[h] for h in sorted(self.headers)]:
            for name, (meaning, anonymous) in source.names.items():
                names.merge_name(name, meaning, anonymous)
        return {name: meaning for name, (meaning, _) in names.names.items()}


def reaches(giver, taker):
    """Whether a name that `giver` brings into the batch (what it declares,
    unless wrapped, and what its headers that `taker` does not include
    declare) is a word of `taker` that may mean something else to it now
    than it did alone."""
    sources = [giver.declarations_of[h] for h in giver.headers - taker.headers]
    if not giver.wrapped:
        sources.append(giver.own)
    for source in sources:
        for name in source.names.keys() & taker.words:
            meaning, anonymous = source.names[name]
            if meaning.startswith('namespace '):
                used = name in taker.prefixes
            else:
                used = name in taker.unqualified or (not anonymous and name in taker.qualified)
            # The taker's own declaration or a header of its alike: nothing new.
            alike = meaning != DECLARED and meaning in (taker.own.names.get(name, (None,))[0],
                                                        taker.alone_names.get(name))
            if used and not alike:
                return True
    return False


def read_tags(ctags, files, headers):
    """Each file's and each header's declarations, from universal-ctags."""
    paths = sorted({f.path for f in files} | set().union(*(f.headers for f in files)))
    declarations = {path: Declarations() for path in paths}
    command = [ctags, '--languages=C++', '--language-force=C++', '--kinds-C++=cdefgnpstuvxNU', '--fields=+sK',
               '--output-format=json', '-f', '-'] + paths
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    tags = [t for t in map(json.loads, output.splitlines()) if t.get('_type') == 'tag' and t['path'] in declarations]
    for tag in tags:
        name, scope = tag['name'], tag.get('scope')
        if tag['kind'] == 'enum' and re.search(r'\benum\s+(class|struct)\s+' + name + r'\b', tag.get('pattern', '')):
            declarations[tag['path']].scoped_enums.add(scope + '::' + name if scope else name)
    for tag in tags:
        declarations[tag['path']].add_tag(tag)
    for f in files:
        f.own = declarations[f.path]
        f.declarations_of = declarations
    return declarations


def batches_of(files, size):
    """First fit: each file joins the first batch no member of which it
    reaches or is reached by."""
    batches = []
    for f in files:
        for batch in batches:
            if len(batch['files']) >= size or batch['wrapped'] != f.wrapped:
                continue
            if f.own.directives and batch['directives'] not in (None, f.own.directives):
                continue
            if any(reaches(f, m) or reaches(m, f) for m in batch['files']):
                continue
            break
        else:
            batch = {'files': [], 'wrapped': f.wrapped, 'directives': None}
            batches.append(batch)
        batch['files'].append(f)
        if f.own.directives:
            batch['directives'] = f.own.directives
    # Files with directives last: what comes after a directive sees its names.
    return [(sorted(b['files'], key=lambda f: bool(f.own.directives)), b['wrapped']) for b in batches]


def batch_source(files, wrapped):
    lines = ['// Generated by cmake/test_batches.py: the test files below compiled as one',
             '// translation unit. Edits go to the test files themselves.']
    seen = set()
    for f in files:
        for include in f.includes:
            if include not in seen:
                seen.add(include)
                lines.append(include)
    lines += ['#if defined(__GNUC__) && !defined(__clang__)', '#pragma GCC diagnostic push',
              '#pragma GCC diagnostic ignored "-Wsubobject-linkage"', '#endif']
    for f in files:
        include = f'#include "{f.path}"'
        if wrapped:
            lines += [f'namespace qb_test_file_{f.stem} {{', include, f'}}  // namespace qb_test_file_{f.stem}']
        else:
            lines.append(include)
        lines += [f'#undef {macro}' for macro in sorted(f.own.macros)]
    lines += ['#if defined(__GNUC__) && !defined(__clang__)', '#pragma GCC diagnostic pop', '#endif', '']
    return '\n'.join(lines)


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--ctags', required=True)
    parser.add_argument('--size', type=int, required=True)
    parser.add_argument('--top', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--group', nargs='+', action='append', default=[], metavar=('NAME', 'FILE'))
    args = parser.parse_args()
    headers = Headers(args.top)
    groups = [(group[0], [TestFile(path, headers) for path in sorted(group[1:])]) for group in args.group]
    every_file = [f for _, files in groups for f in files]
    declarations = read_tags(args.ctags, every_file, headers)
    for f in every_file:
        f.alone_names = f.alone()
    os.makedirs(args.out, exist_ok=True)
    written = set()
    for name, files in groups:
        number = 0
        for batch, wrapped in batches_of([f for f in files if not f.late_include], args.size):
            if len(batch) < 2:
                continue
            number += 1
            source = os.path.join(args.out, f'{name}_{number}.cpp')
            write_if_changed(source, batch_source(batch, wrapped))
            written.add(source)
            print('|'.join(['batch', name, source] + [f.path for f in batch]))
    for stale in set(os.path.join(args.out, n) for n in os.listdir(args.out)) - written:
        os.remove(stale)  # a batch of an earlier plan
    print('|'.join(['read', '-'] + sorted(declarations)))


if __name__ == '__main__':
    sys.exit(main())

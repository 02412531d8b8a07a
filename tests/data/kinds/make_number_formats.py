#!/usr/bin/python3
# The table of number formats x values x shown texts of the workbook tests
# (number-formats.tsv, read by tests/data/workbook_shown_text_test.cpp), its
# Excel 97-2003 workbook, and the check of the table against a spreadsheet.
#
#   /usr/bin/python3 make_number_formats.py          writes number-formats.xls
#   /usr/bin/python3 make_number_formats.py --check  compares the table with
#                                                    what LibreOffice shows
#
# cell-kinds.tsv is written the same way into cell-kinds.xls and .xlsx
# (python3-xlsxwriter) and cell-kinds-1904.xls and .xlsx; formula-results-lo.xls
# holds formulas and the results LibreOffice stored for them (FORMULA_RESULTS),
# general-results-lo.xls numbers and formulas in General and in 0.00 as
# LibreOffice saved them (GENERAL_RESULTS; the .xlsx of the same numbers is
# made by tests/data/support/value_stores.cpp).
#
# number-formats.xls is written by python3-xlwt (Debian package python3-xlwt),
# which stores every code as it is given, as a Chinese spreadsheet program
# stores G/通用格式. Its sheet "Sheet1" holds a header row (code, value,
# shown) and a row per line of the table: the code as text, the value in the
# general format, the value in the code's format (a number, or a text for a
# value "text:…").
#
# --check writes the same sheet as .xls and as .xlsx (python3-xlsxwriter),
# converts both with LibreOffice Calc (Debian package libreoffice-calc-nogui)
# headless in a Chinese (PRC) locale to CSV with the cells as shown, and
# compares each row whose source is "lo" with LibreOffice's text. The rows
# of the other sources follow Excel where it is known to differ from
# LibreOffice 7.4 (the table's head says how); for them --check prints what
# LibreOffice shows. It was run once when the table was made; the tests do
# not need LibreOffice.
import csv
import os
import subprocess
import sys
import tempfile

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "number-formats.tsv")
# The cells of a shop's workbook beyond its number formats (errors, truth
# values, long numbers, locale names, the 1900 and 1904 calendars): written
# as .xls and .xlsx both, in sheets of at most SHEET_ROWS rows, the rows of
# the 1904 system in workbooks of their own.
CELL_TABLE = os.path.join(HERE, "cell-kinds.tsv")
SHEET_ROWS = 20
ERROR_CODES = {"#NULL!": 0x00, "#DIV/0!": 0x07, "#VALUE!": 0x0F, "#REF!": 0x17, "#NAME?": 0x1D,
               "#NUM!": 0x24, "#N/A": 0x2A}
# A formula whose result is each error, for the .xlsx's stored results.
ERROR_FORMULAS = {"#NULL!": "=A1 A2", "#DIV/0!": "=1/0", "#VALUE!": "=\"a\"+1", "#REF!": "=#REF!",
                  "#NAME?": "=NOSUCHNAME()", "#NUM!": "=10^400", "#N/A": "=NA()"}
CHINESE_COLOURS = {"红色": "Red", "绿色": "Green", "蓝色": "Blue", "黄色": "Yellow", "青色": "Cyan",
                   "洋红": "Magenta", "白色": "White", "黑色": "Black", "颜色": "Color"}
CSV_AS_SHOWN = "csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,true,false,false"


class Cell:
    """A value of the table: a number, or a text, error or truth value."""

    def __init__(self, kind, value):
        self.kind, self.value = kind, value


def read_value(value):
    for kind in ("text", "error", "bool"):
        if value.startswith(kind + ":"):
            return Cell(kind, value[len(kind) + 1:])
    return float(value[len("1904:"):] if value.startswith("1904:") else value)


def read_table(table=TABLE, system1904=None):
    rows = []
    with open(table, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("%%"):
                continue
            code, value, shown, source = line.split("\t")
            if system1904 is not None and value.startswith("1904:") != system1904:
                continue
            cell = read_value(value)
            if isinstance(cell, Cell) and cell.kind == "text":
                cell = cell.value
            rows.append((code, cell, shown, source))
    return rows


def sheets_of(rows):
    return [rows[i:i + SHEET_ROWS] for i in range(0, len(rows), SHEET_ROWS)] or [[]]


def write_xls_cell(sheet, r, c, value, style=None):
    style = style or xlwt.Style.default_style
    if isinstance(value, Cell) and value.kind == "error":
        sheet.row(r).set_cell_error(c, ERROR_CODES[value.value], style)
    elif isinstance(value, Cell):
        sheet.write(r, c, value.value == "TRUE", style)
    else:
        sheet.write(r, c, value, style)


def write_xls(rows, path, code_of=lambda code: code, system1904=False):
    book = xlwt.Workbook(encoding="utf-8")
    book.dates_1904 = system1904
    for n, part in enumerate(sheets_of(rows), start=1):
        sheet = book.add_sheet("Sheet%d" % n)
        for column, name in enumerate(("code", "value", "shown")):
            sheet.write(0, column, name)
        for r, (code, value, _, _) in enumerate(part, start=1):
            sheet.write(r, 0, code)
            write_xls_cell(sheet, r, 1, value)
            write_xls_cell(sheet, r, 2, value, xlwt.easyxf(num_format_str=code_of(code)))
    book.save(path)


def write_xlsx_cell(sheet, r, c, value, style=None):
    if isinstance(value, Cell) and value.kind == "error":
        sheet.write_formula(r, c, ERROR_FORMULAS[value.value], style, value.value)
    elif isinstance(value, Cell):
        sheet.write_boolean(r, c, value.value == "TRUE", style)
    elif isinstance(value, str):
        sheet.write_string(r, c, value, style)
    else:
        sheet.write_number(r, c, value, style)


def write_xlsx(rows, path, code_of=lambda code: code, system1904=False):
    import xlsxwriter

    book = xlsxwriter.Workbook(path, {"date_1904": system1904})
    for n, part in enumerate(sheets_of(rows), start=1):
        sheet = book.add_worksheet("Sheet%d" % n)
        for column, name in enumerate(("code", "value", "shown")):
            sheet.write_string(0, column, name)
        for r, (code, value, _, _) in enumerate(part, start=1):
            sheet.write_string(r, 0, code)
            write_xlsx_cell(sheet, r, 1, value)
            write_xlsx_cell(sheet, r, 2, value, book.add_format({"num_format": code_of(code)}))
    book.close()


def shown_by_libreoffice(workbook, folder, sheets=1):
    env = dict(os.environ, LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")
    # CSV "as shown" of every sheet (a 12th token -1), one file a sheet.
    every_sheet = CSV_AS_SHOWN + ",-1" if sheets > 1 else CSV_AS_SHOWN
    subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + folder + "/profile",
                    "--convert-to", every_sheet, "--outdir", folder, workbook],
                   check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stem = os.path.splitext(os.path.basename(workbook))[0]
    names = [stem + ".csv"] if sheets == 1 else ["%s-Sheet%d.csv" % (stem, n) for n in range(1, sheets + 1)]
    shown = []
    for name in names:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            shown += [row[2] for row in list(csv.reader(f, delimiter="\t"))[1:]]
    return shown


def english_code(code):
    # LibreOffice 7.4 reads neither the General word nor the colour names of
    # Chinese spreadsheets: they are checked with the English ones in their
    # place.
    code = code.replace("G/通用格式", "General")
    for chinese, english in CHINESE_COLOURS.items():
        code = code.replace("[" + chinese, "[" + english)
    return code


CHECKED_AS_LO = ("lo", "general-word", "chinese-colour")


def check(rows, stem, system1904=False):
    failures = 0
    sheets = len(sheets_of(rows)) if stem == "cells" else 1
    for kind in ("xls", "xlsx"):
        with tempfile.TemporaryDirectory() as folder:
            book = os.path.join(folder, stem + "-" + kind + "." + kind)
            (write_xls if kind == "xls" else write_xlsx)(rows, book, english_code, system1904)
            for (code, value, shown, source), lo in zip(rows, shown_by_libreoffice(book, folder, sheets)):
                value = value.value if isinstance(value, Cell) else value
                if source in CHECKED_AS_LO and lo != shown:
                    failures += 1
                    print(f"{kind}: {code!r} {value}: table {shown!r}, LibreOffice {lo!r}")
                elif source not in CHECKED_AS_LO:
                    print(f"{kind}: {code!r} {value}: table {shown!r} ({source}), LibreOffice {lo!r}")
    return failures


# Formulas whose results a spreadsheet stores: errors, truth values and a
# number (in the format 0.00); the workbook formula-results-lo.xls is
# LibreOffice's .xls of them, with its FORMULA records' stored results.
FORMULA_RESULTS = [("=NA()", "#N/A"), ("=1/0", "#DIV/0!"), ('="a"+1', "#VALUE!"), ("=10^400", "#NUM!"),
                   ("=1=1", True), ("=1=2", False), ("=2+3", 5)]


def saved_by_libreoffice(fill, path):
    """The .xls LibreOffice saves of the .xlsx that fill(book) writes, with
    the formulas' stored results (which LibreOffice keeps), as `path`."""
    import xlsxwriter

    with tempfile.TemporaryDirectory() as folder:
        stem = os.path.splitext(os.path.basename(path))[0]
        book_path = os.path.join(folder, stem + ".xlsx")
        book = xlsxwriter.Workbook(book_path)
        fill(book)
        book.close()
        env = dict(os.environ, LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")
        subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + folder + "/profile",
                        "--convert-to", "xls", "--outdir", folder, book_path],
                       check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.replace(os.path.join(folder, stem + ".xls"), path)


def write_formula_results(path):
    def fill(book):
        sheet = book.add_worksheet("Sheet1")
        two_places = book.add_format({"num_format": "0.00"})
        for column, (formula, result) in enumerate(FORMULA_RESULTS):
            sheet.write_string(0, column, "f%d" % (column + 1))
            sheet.write_formula(1, column, formula, two_places if formula == "=2+3" else None, result)

    saved_by_libreoffice(fill, path)


# Numbers and formulas whose General shows the spreadsheet's 15 significant
# digits, with the results a spreadsheet stores: sheet "Sheet1" of the
# columns plain (the number), formula (the formula in General) and fixed
# (the formula in 0.00).
GENERAL_RESULTS = [("=2/3", 2 / 3), ("=100/3", 100 / 3), ("=1E-7/3", 1e-7 / 3), ("=PI()", 3.141592653589793),
                   ("=1234567.891234567*1", 1234567.891234567), ("=-2/3", -2 / 3), ("=0.1+0.2", 0.1 + 0.2)]


def write_general_results(path):
    def fill(book):
        sheet = book.add_worksheet("Sheet1")
        two_places = book.add_format({"num_format": "0.00"})
        for column, name in enumerate(("plain", "formula", "fixed")):
            sheet.write_string(0, column, name)
        for row, (formula, result) in enumerate(GENERAL_RESULTS, start=1):
            sheet.write_number(row, 0, result)
            sheet.write_formula(row, 1, formula, None, result)
            sheet.write_formula(row, 2, formula, two_places, result)

    saved_by_libreoffice(fill, path)


def cell_tables():
    return [(read_table(CELL_TABLE, False), "cell-kinds", False),
            (read_table(CELL_TABLE, True), "cell-kinds-1904", True)]


if __name__ == "__main__":
    table = read_table()
    if "--check" in sys.argv:
        failures = check(table, "formats")
        for rows, name, system1904 in cell_tables():
            failures += check(rows, "cells" if not system1904 else "cells1904", system1904)
        print("rows differing from LibreOffice:", failures)
        sys.exit(0 if failures == 0 else 1)
    write_xls(table, os.path.join(HERE, "number-formats.xls"))
    write_formula_results(os.path.join(HERE, "formula-results-lo.xls"))
    write_general_results(os.path.join(HERE, "general-results-lo.xls"))
    for rows, name, system1904 in cell_tables():
        write_xls(rows, os.path.join(HERE, name + ".xls"), system1904=system1904)
        write_xlsx(rows, os.path.join(HERE, name + ".xlsx"), system1904=system1904)

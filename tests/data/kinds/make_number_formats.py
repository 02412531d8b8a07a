#!/usr/bin/python3
# The table of number formats x values x shown texts of the workbook tests
# (number-formats.tsv, read by tests/data/workbook_shown_text_test.cpp), its
# Excel 97-2003 workbook, and the check of the table against a spreadsheet.
#
#   /usr/bin/python3 make_number_formats.py          writes number-formats.xls
#   /usr/bin/python3 make_number_formats.py --check  compares the table with
#                                                    what LibreOffice shows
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
CSV_AS_SHOWN = "csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,true,false,false"


def read_table():
    rows = []
    with open(TABLE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("%%"):
                continue
            code, value, shown, source = line.split("\t")
            text = value.startswith("text:")
            rows.append((code, value[len("text:"):] if text else float(value), shown, source))
    return rows


def write_xls(rows, path, code_of=lambda code: code):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    for column, name in enumerate(("code", "value", "shown")):
        sheet.write(0, column, name)
    for r, (code, value, _, _) in enumerate(rows, start=1):
        sheet.write(r, 0, code)
        sheet.write(r, 1, value)
        sheet.write(r, 2, value, xlwt.easyxf(num_format_str=code_of(code)))
    book.save(path)


def write_xlsx(rows, path, code_of):
    import xlsxwriter

    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("Sheet1")
    for column, name in enumerate(("code", "value", "shown")):
        sheet.write_string(0, column, name)
    for r, (code, value, _, _) in enumerate(rows, start=1):
        write = sheet.write_string if isinstance(value, str) else sheet.write_number
        sheet.write_string(r, 0, code)
        write(r, 1, value)
        write(r, 2, value, book.add_format({"num_format": code_of(code)}))
    book.close()


def shown_by_libreoffice(workbook, folder):
    env = dict(os.environ, LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")
    subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + folder + "/profile",
                    "--convert-to", CSV_AS_SHOWN, "--outdir", folder, workbook],
                   check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    name = os.path.splitext(os.path.basename(workbook))[0] + ".csv"
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return [row[2] for row in list(csv.reader(f, delimiter="\t"))[1:]]


def check(rows):
    # LibreOffice 7.4 does not read the General word of Chinese spreadsheets:
    # it is checked with "General" in its place.
    code_of = lambda code: code.replace("G/通用格式", "General")
    failures = 0
    for kind in ("xls", "xlsx"):
        with tempfile.TemporaryDirectory() as folder:
            book = os.path.join(folder, "formats-" + kind + "." + kind)
            (write_xls if kind == "xls" else write_xlsx)(rows, book, code_of)
            for (code, value, shown, source), lo in zip(rows, shown_by_libreoffice(book, folder)):
                if source in ("lo", "general-word") and lo != shown:
                    failures += 1
                    print(f"{kind}: {code!r} {value}: table {shown!r}, LibreOffice {lo!r}")
                elif source not in ("lo", "general-word"):
                    print(f"{kind}: {code!r} {value}: table {shown!r} ({source}), LibreOffice {lo!r}")
    print("rows differing from LibreOffice:", failures)
    return failures == 0


if __name__ == "__main__":
    table = read_table()
    if "--check" in sys.argv:
        sys.exit(0 if check(table) else 1)
    write_xls(table, os.path.join(HERE, "number-formats.xls"))

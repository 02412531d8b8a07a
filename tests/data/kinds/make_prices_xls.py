#!/usr/bin/python3
# Makes the Excel 97-2003 fixtures of the workbook number-format tests
# (tests/data/workbook_number_formats_test.cpp):
#   prices.xls     written by python3-xlwt (Debian package python3-xlwt)
#   prices-lo.xls  the same workbook saved again by LibreOffice Calc
#                  (Debian package libreoffice-calc-nogui), whose writer
#                  stores every format of the workbook as a FORMAT record
# Run in this folder:  /usr/bin/python3 make_prices_xls.py
# The sheet "Sheet1" holds a header row and one row of numbers, a column
# for each format of the test's table (same order, names and values), then
# a formula.
import os
import shutil
import subprocess
import tempfile

import xlwt

COLUMNS = [
    ("price", "0.00", 3.8),
    ("whole", "0.00", 28),
    ("amount", "#,##0.00", 1234567.891),
    ("half", "0.00", 2.675),
    ("share", "0%", 0.256),
    ("share2", "0.0%", 0.2561),
    ("code", "000000", 42),
    ("general", None, 3.8),
    ("plain", None, 690123456789),
    ("date", "yyyy-mm-dd", 46375),
    ("short", "M/D/YY", 46375),  # xlwt's name of built-in format 14
    ("chinese", 'yyyy"年"m"月"d"日"', 46375),
    ("stamp", "yyyy/m/d h:mm", 46375.75),
    ("time", "hh:mm:ss", 0.5208333333),
    ("yuan", '"￥"#,##0.00', 1999.5),
    ("signed", "0.00;(0.00)", -3.5),
    ("weight", '0.0" kg"', 12.34),
    ("science", "0.00E+00", 12345),
]
# A formula, whose result LibreOffice stores (xlwt stores none of its own).
FORMULAS = [("total", "0.00", xlwt.Formula("A2+B2"))]  # 31.8

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Sheet1")
for column, (name, code, value) in enumerate(COLUMNS + FORMULAS):
    sheet.write(0, column, name)
    style = xlwt.easyxf(num_format_str=code) if code else xlwt.Style.default_style
    sheet.write(1, column, value, style)
book.save("prices.xls")

with tempfile.TemporaryDirectory() as out:
    subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + out + "/profile",
                    "--convert-to", "xls:MS Excel 97", "--outdir", out, "prices.xls"], check=True)
    shutil.copy(os.path.join(out, "prices.xls"), "prices-lo.xls")

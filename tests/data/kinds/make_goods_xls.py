#!/usr/bin/python3
# Makes goods.xls, the Excel 97-2003 fixture of the data-source tests, with
# python3-xlwt (Debian package python3-xlwt):  /usr/bin/python3 make_goods_xls.py
# The sheet "goods" holds the same rows as the other stores of
# tests/data/more_kinds_test.cpp: a header row, then 25 records; record 4
# has no quantity.
import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("goods")
for column, name in enumerate(["code", "名称", "qty", "price"]):
    sheet.write(0, column, name)
rows = [(690123456789, "条码纸", 2, 12.75), (1234567890123, "碳带", 1, 0.1), (42, "标签", 3, 1.5),
        (7, "x", None, 2.25)]
rows += [(r, "行%d" % r, r, 1) for r in range(5, 26)]
for r, row in enumerate(rows, start=1):
    for column, value in enumerate(row):
        if value is not None:
            sheet.write(r, column, value)
book.save("goods.xls")

#!/usr/bin/python3
# Makes characters.xls, the Excel 97-2003 fixture of the character tests,
# with python3-xlwt (Debian package python3-xlwt), from characters.tsv:
#   /usr/bin/python3 make_characters_xls.py
# The sheet "people" holds a header row "name", then one text a row.
import xlwt

texts = []
with open("characters.tsv", encoding="utf-8") as rows:
    for line in rows:
        if line.startswith("#") or not line.strip():
            continue
        texts.append(line.rstrip("\n").split("\t", 1)[1])

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("people")
sheet.write(0, 0, "name")
for r, text in enumerate(texts, start=1):
    sheet.write(r, 0, text)
book.save("characters.xls")

#!/usr/bin/python3
# Writes the seeds of the data-file fuzz programs (text tables, xls and xlsx
# workbooks, DBF tables) into the folders beside this file:
#   /usr/bin/python3 fuzz/corpus/make_data_seeds.py
# The .xls seeds need python3-xlwt (Debian package python3-xlwt), the one of
# formulas python3-xlsxwriter and LibreOffice (soffice). The EDB
# seeds are written by the program's own converter (fuzz/README.md).
# Seeds are small on purpose: libFuzzer starts from them and grows its own.
import datetime
import io
import os
import struct
import zipfile

import xlwt

here = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    with open(os.path.join(here, folder, name), "wb") as out:
        out.write(data)


# Text and CSV tables: each encoding a byte-order mark can name, GBK without
# one, every kind of line end, separators of one and two bytes, fixed widths.
text = "data_text_table"
write(text, "plain.csv", b"code,name,qty\n1001,apple,3\n1002,pear,5\n")
write(text, "utf8-bom.csv", b"\xef\xbb\xbf" + "编号,名称,数量\r\n1,条码纸,2\r\n2,\"碳带,黑\",1\r\n".encode())
write(text, "utf16le-bom.txt", b"\xff\xfe" + "编号\t名称\r\n7\t标签\r\n".encode("utf-16-le"))
write(text, "utf16be-bom.txt", b"\xfe\xff" + "a\tb\n\tc\n".encode("utf-16-be"))
write(text, "gbk-full-width-semicolons.txt", "品名；规格；数量\n铅笔；ＨＢ；１２\n尾行无换行".encode("gbk"))
write(text, "fixed-widths.txt", b"00123ABCD9\n00124ABCE8\r\n0012\n")
write(text, "carriage-returns-only.txt", b"one\rtwo\r\rfour")
write(text, "half-a-gbk-character.txt", b"ab\xb1\n\xb1")
write(text, "empty.txt", b"")
write(text, "quoted-fields.csv", "编号,\"北京, 朝阳\",\"他说\"\"好\"\"\"\r\n2,\"第一行\n第二行\",5\"屏\r\n3,\"never closed\n".encode())
# A quote left open mid-file, a quoted field of thousands of line breaks,
# UTF-16 without a mark in both orders, and NUL bytes in what is no UTF-16.
write(text, "open-quote-mid-file.csv", "".join("R%d,x\r\n" % n if n != 5 else "R5,\"stray start,5\r\n" for n in range(1, 10)).encode())
write(text, "quoted-breaks-then-text.csv", b'A,"' + b"\r\n" * 3000 + b'E""ND",z\r\nB,\n')
write(text, "utf16le-unmarked.csv", "编号,名称\r\n1,\"条码, 纸\"\r\n".encode("utf-16-le"))
write(text, "utf16be-unmarked.csv", "a,\"b\nc\"\r\n中,文".encode("utf-16-be"))
write(text, "nul-bytes.csv", b"a,b\x00\r\nc,d\r\n")

# Excel 97-2003 workbooks.
xls = "data_xls_workbook"
book = xlwt.Workbook(encoding="utf-8")
goods = book.add_sheet("goods")
for column, title in enumerate(["code", "名称", "qty", "price", "date"]):
    goods.write(0, column, title)
goods.write(1, 0, 690123456789)
goods.write(1, 1, "条码纸")
goods.write(1, 2, 2)
goods.write(1, 3, 12.75)
goods.write(1, 4, datetime.date(2019, 3, 5), xlwt.easyxf(num_format_str="YYYY-MM-DD"))
goods.write(2, 0, 42)
goods.write(2, 2, True)
book.add_sheet("empty")
data = io.BytesIO()
book.save(data)
write(xls, "two-sheets.xls", data.getvalue())

# Formulas with the results a spreadsheet stores in their FORMULA records
# (errors, truth values, numbers, an empty text; the texts LibreOffice
# computes only on a recalculation it does not make here are stored as 0):
# LibreOffice's .xls of an Excel 2007 workbook (python3-xlsxwriter,
# soffice); left as committed where LibreOffice is not installed.
FORMULAS = [("=NA()", "#N/A"), ("=1/0", "#DIV/0!"), ("=1=1", True), ("=2+3", 5), ("=1.5*3", 4.5),
            ('="条"&"码"', "条码"), ('=REPT("x",300)', "x" * 300), ('=""', "")]


def write_formulas(name):
    import shutil
    import subprocess
    import tempfile
    if shutil.which("soffice") is None:
        return
    import xlsxwriter
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "formulas.xlsx")
        book = xlsxwriter.Workbook(source)
        sheet = book.add_worksheet("Sheet1")
        for column, (formula, result) in enumerate(FORMULAS):
            sheet.write_string(0, column, "f%d" % (column + 1))
            sheet.write_formula(1, column, formula, None, result)
        book.close()
        subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + folder + "/profile",
                        "--convert-to", "xls", "--outdir", folder, source],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(folder, "formulas.xls"), "rb") as converted:
            write(xls, name, converted.read())


write_formulas("formula-results.xls")

# Excel 2007 workbooks: the fuzz program's own form (the parts joined by NUL
# bytes, in its order: workbook, its relationships, shared strings, sheets)
# and one real zip file.
xlsx = "data_xlsx_workbook"
workbook = (b'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/'
            b'spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/'
            b'relationships"><sheets><sheet name="goods" sheetId="1" r:id="rId1"/>'
            b'<sheet name="\xe7\xa9\xba" sheetId="2" r:id="rId2"/></sheets></workbook>')
relations = (b'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/'
             b'package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>'
             b'<Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>')
strings = (b'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">'
           b'<si><t>code</t></si><si><t>\xe5\x90\x8d\xe7\xa7\xb0</t></si><si><r><t>rich </t></r><r><t>text</t></r>'
           b'</si></sst>')
sheet1 = (b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
          b'<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>'
          b'<row r="2"><c r="A2"><v>690123456789</v></c><c r="C2" t="inlineStr"><is><t>inline</t></is></c>'
          b'<c r="D2" t="b"><v>1</v></c><c r="AA2" t="s"><v>2</v></c></row>'
          b'<row r="4"><c r="B4" t="str"><v>formula text</v></c><c r="E4"><v>1.5E3</v></c></row>'
          b'</sheetData></worksheet>')
sheet2 = b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>'
write(xlsx, "two-sheets-in-parts", b"\0".join([workbook, relations, strings, sheet1, sheet2]))
write(xlsx, "a-string-index-out-of-range", b"\0".join([
    workbook, relations, b"<sst/>",
    b'<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>7</v></c><c r="XFD1048576" t="s"><v>-1</v></c>'
    b'</row></sheetData></worksheet>', sheet2]))
zipped = io.BytesIO()
with zipfile.ZipFile(zipped, "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("[Content_Types].xml", b"<Types/>")
    archive.writestr("xl/workbook.xml", workbook)
    archive.writestr("xl/_rels/workbook.xml.rels", relations)
    archive.writestr("xl/sharedStrings.xml", strings)
    archive.writestr("xl/worksheets/sheet1.xml", sheet1)
    archive.writestr("xl/worksheets/sheet2.xml", sheet2)
write(xlsx, "zipped.xlsx", zipped.getvalue())


# DBF tables (dBase III): a character, a numeric, a date and a logical
# field; a deleted record; the language driver byte of code page 936.
def dbf(fields, records, language_driver=0x4D, claimed=None):
    header_size = 32 + 32 * len(fields) + 1
    record_size = 1 + sum(width for _, _, width, _ in fields)
    out = struct.pack("<BBBBIHH", 0x03, 119, 3, 5, len(records) if claimed is None else claimed,
                      header_size, record_size)
    out += b"\0" * 17 + bytes([language_driver]) + b"\0\0"
    for name, kind, width, decimals in fields:
        out += name.ljust(11, b"\0")[:11] + kind + b"\0" * 4 + bytes([width, decimals]) + b"\0" * 14
    out += b"\r"
    for deleted, values in records:
        out += (b"*" if deleted else b" ") + b"".join(
            value.ljust(width)[:width] for value, (_, _, width, _) in zip(values, fields))
    return out + b"\x1a"


fields = [(b"CODE", b"C", 10, 0), (b"NAME", b"C", 12, 0), (b"QTY", b"N", 5, 0), (b"PRICE", b"N", 8, 2),
          (b"MADE", b"D", 8, 0), (b"OK", b"L", 1, 0)]
records = [(False, [b"1001", "条码纸".encode("gbk"), b"    3", b"   12.75", b"20190305", b"T"]),
           (True, [b"1002", b"gone", b"    1", b"    0.10", b"20190306", b"F"]),
           (False, [b"1003", b"", b"", b"", b"", b"?"])]
write("data_dbf_table", "goods.dbf", dbf(fields, records))
write("data_dbf_table", "a-record-count-past-the-end.dbf", dbf(fields, records[:1], claimed=0x7FFFFFFF))
write("data_dbf_table", "no-language-driver.dbf", dbf(fields[:2], records[:1], language_driver=0))
# A memo field (dBase III with memo, its block numbers right-aligned).
memo_fields = fields[:2] + [(b"NOTE", b"M", 10, 0)]
memo_records = [(False, [b"1001", b"a", b"         1"]), (False, [b"1002", b"b", b"9999999999"])]
write("data_dbf_table", "memo-blocks.dbf", bytes([0x83]) + dbf(memo_fields, memo_records)[1:])

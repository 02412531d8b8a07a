#!/usr/bin/python3
# Writes the seeds of the fuzz programs for the Access reader, clip-art
# containers, the CSV to EDB converter, settings files and uninstall lists,
# and the seeds of faults mended in the other readers (a workbook whose
# DIMENSIONS record lies, one of no bytes, a FAT sector past the file), into
# the folders beside this file:
#   /usr/bin/python3 fuzz/corpus/make_fault_seeds.py
# The drawing seeds of hostile numbers are written by the render tests
# (QB_WRITE_FUZZ_SEEDS, tests/render/hostile_numbers_test.cpp).
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    with open(os.path.join(here, folder, name), "wb") as out:
        out.write(data)


# Access databases: no writer exists on this system, so the seeds are the
# first pages as Jet 3 (2 KB pages) and Jet 4 (4 KB pages) lay them out
# (the magic, the signature and the version byte), their catalogue page
# empty, and a file that only claims to be one.
def jet_file(version, page_size):
    header = bytearray(page_size)
    header[0:4] = b"\x00\x01\x00\x00"
    header[4:20] = b"Standard Jet DB\x00"
    header[0x14] = version
    return bytes(header) + bytes(page_size) * 3


access = "data_access_database"
write(access, "jet3-header.mdb", jet_file(0, 2048))
write(access, "jet4-header.mdb", jet_file(1, 4096))
write(access, "only-a-claim.mdb", b"Standard Jet DB, but not really")
write(access, "empty.mdb", b"")

# CSV files for the converter: a header and rows of each column type, quoted
# fields with separators and doubled quotes, byte-order marks, ragged rows.
csv = "data_csv_to_edb"
write(csv, "goods.csv", "code,名称,qty,price\n690123456789,条码纸,2,12.75\n42,标签,3,1.5\n".encode("gbk"))
write(csv, "quoted.csv", b'a,b\n"x,y","say ""hi"""\n"",\n')
write(csv, "utf8-bom.csv", b"\xef\xbb\xbf" + "编号,名称\r\n1,碳带\r\n".encode())
write(csv, "utf16le-bom.csv", b"\xff\xfe" + "n,v\r\n1,2\r\n".encode("utf-16-le"))
write(csv, "ragged.csv", b"a,b,c\n1\n1,2,3,4,5\n\n")
write(csv, "header-only.csv", b"only\n")


# Clip-art containers: the six fields (a text, the object's name, its type,
# its source kind, the picture bytes, the transparent colour), each text and
# block an int32 length and its bytes.
def block(data):
    return struct.pack("<i", len(data)) + data


png = (b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90wS\xde"
       b"\x00\x00\x00\x0cIDATx\x9cc\xf8\xff\xff?\x00\x05\xfe\x02\xfe\xa7\x35\x81\x84\x00\x00\x00\x00IEND"
       b"\xaeB`\x82")
clip = "render_clip_art"
whole = block(b"Quilbar clip art") + block("图片1".encode("gbk")) + struct.pack("<ii", 8, 1) + block(png)
write(clip, "whole.qbm", whole + struct.pack("<i", 0xFFFFFF))
write(clip, "no-colour.qbm", whole)
write(clip, "length-past-the-end.qbm", block(b"t") + struct.pack("<i", 0x7FFFFFFF) + b"abc")
write(clip, "negative-length.qbm", struct.pack("<i", -5) + b"x" * 8)
write(clip, "empty.qbm", b"")

# Settings files: the keys the program writes, repeated sections and keys,
# quotes, CRLF lines and a byte-order mark, a section without its bracket.
settings = "platform_settings_file"
write(settings, "qsystem.ini", b"[Print]\r\nPdfFolder=/home/user/PDF\r\nPages=vector\r\n[Database]\r\n"
      b"QueryTimeout=60\r\nQueryResultLimit=256\r\n[Color]\r\nruler=15133397\r\n[Language]\r\nUI=0\r\n")
write(settings, "repeated.ini", b"[database]\nQueryTimeout=5\n[Database]\nquerytimeout=9\nQueryTimeout = \"7\" \n")
write(settings, "bom-and-odd-lines.ini", b"\xef\xbb\xbf[Print\nPdfFolder\n=x\n[]\n[Recent File List]\n1='a.qbx'\n")
write(settings, "empty.ini", b"")

# Uninstall lists: one as an install writes it, and one a stranger edited
# to name the user's files, paths that climb out of the install folder and
# other programs' desktop files.
home = "/home/user"
opt = home + "/.local/opt/quilbar"
share = home + "/.local/share"
made = [share + "/applications/quilbar.desktop", share + "/applications/quilbar-shortcut-2.desktop",
        share + "/applications/quilbar-uninstall.desktop", share + "/mime/packages/quilbar.xml",
        share + "/icons/hicolor/scalable/apps/quilbar.svg", share + "/fonts/quilbar/OCR-B.ttf",
        home + "/Desktop/quilbar.desktop", opt + "/quilbar", opt + "/uninstall", opt + "/uninstall.ini",
        opt, home + "/.local/opt"]
lines = ["[Info]", "title=Quilbar", "InstallDir=" + opt, "[unreg]", "1=" + share + "/applications/quilbar-uninstall.desktop",
         "[uninstall]"] + ["%d=%s" % (n + 1, p) for n, p in enumerate(made)]
lines += ["[mimeapps]", "1=application/x-quilbar-label=quilbar.desktop"]
uninstall = "installer_uninstall_list"
write(uninstall, "as-installed.ini", ("\n".join(lines) + "\n").encode())
tampered = ["[uninstall]", "1=" + home + "/Desktop/thesis.odt", "2=" + opt + "/../../../.profile",
            "3=" + share + "/applications/editor.desktop", "4=" + share + "/fonts/mine.ttf",
            "5=" + opt + "/data/link/precious.txt", "6=/", "7=" + home, "8=relative/path",
            "9=" + share + "/applications/quilbar-shortcut-x.desktop"]
write(uninstall, "tampered.ini", ("\n".join(tampered) + "\n").encode())
write(uninstall, "empty.ini", b"")
# Names no file system holds (a folder name over 255 bytes) between the
# entries, inside the install folder and outside it: found by this program.
overlong = "n" * 256
write(uninstall, "overlong-names.ini", ("\n".join(
    ["[uninstall]", "1=" + opt + "/quilbar", "2=" + opt + "/" + overlong + "/a.txt",
     "3=" + share + "/applications/" + overlong + "/q.desktop", "4=" + share + "/applications/" + overlong,
     "5=" + opt + "/uninstall.ini"]) + "\n").encode())

# A workbook whose sheet's DIMENSIONS record claims 65,536 x 256 cells in a
# few kilobytes (the reader's child refuses it within its memory bound).
goods = open(os.path.join(here, "data_xls_workbook", "goods.xls"), "rb").read()
at = goods.find(b"\x00\x02\x0e\x00")
lying = bytearray(goods)
lying[at + 8:at + 12] = struct.pack("<I", 65536)
lying[at + 14:at + 16] = struct.pack("<H", 256)
write("data_xls_workbook", "dimensions-claim-the-whole-grid.xls", bytes(lying))

# The same workbook with a DIMENSIONS record of no bytes after a record that
# left 130,813,371 rows of no columns where FreeXL reads them (found by the
# fuzz program: seconds of walking empty rows), and one whose header names
# a FAT sector past the file (FreeXL's arithmetic reads the header there).
at = goods.find(b"\x81\x00\x02\x00")
fields = bytearray(16)
fields[4:8] = struct.pack("<I", 130813371)
short = goods[:at] + b"\xff\x0f\x10\x00" + bytes(fields) + b"\x00\x02\x00\x00" + goods[at + 24:]
write("data_xls_workbook", "a-dimensions-record-of-no-bytes.xls", short)
past = bytearray(goods)
past[0x50:0x54] = struct.pack("<I", 0x7FFFFFFF)
write("data_xls_workbook", "a-fat-sector-past-the-file.xls", bytes(past))

# Values in each code page a DBF can name (its ".cpg" text or language
# driver byte on the first line), each ending in a sequence its converter
# refuses or cuts short: UHC's A2 E8, which glibc's converter consumes
# before it reports it, a lead byte without its trail byte, an undefined
# byte, a letter waiting for its accent.
code_pages = "data_code_page_text"
code_page_values = [
    ("LDID-121-uhc-a2e8", b"LDID/121", b"\xc7\xd1\xa2\xe8"),
    ("949-a2e8-in-the-middle", b"949", b"\xa2\xe812\xa2\xe8\xc7\xd1"),
    ("uhc-cut-lead", b"UHC", b"A\xc7"),
    ("932-cut-lead", b"932", b"\x82\xa0\x82"),
    ("LDID-19-shift-jis", b"LDID/19", b"\x83\x65\x83\x58\x83\x67\x81"),
    ("big5-cut-lead", b"Big5", b"\xa4\xa4\xa4"),
    ("euc-jp-three-bytes-cut", b"EUC-JP", b"x\x8f\xa1"),
    ("utf-8-cut", b"UTF-8", "标签".encode()[:-1]),
    ("1252-undefined", b"ANSI 1252", b"Gr\xf6\xdfe\x81"),
    ("1253-undefined", b"CP1253", b"\xe1\xaa"),
    ("874-undefined", b"874", b"\xdb\xa1"),
    ("1258-accent-then-undefined", b"1258", b"a\xecb\x81"),
    ("866-cyrillic", b"LDID/101", b"\x8f\xe0\xa8\xa2\xa5\xe2"),
    ("88591-latin", b"88591", b"caf\xe9"),
    ("iso-8859-16", b"ISO-8859-16", b"\xaa\xba\xde\xfe"),
    ("koi8-r", b"KOI8-R", b"\xf0\xd2\xc9\xd7\xc5\xd4"),
    ("utf-16-surrogate-cut", b"none", "a😀".encode("utf-16-le")[:-2] + b"\x00"),
]
for name, code_page, value in code_page_values:
    write(code_pages, name, code_page + b"\n" + value)

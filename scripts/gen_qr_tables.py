#!/usr/bin/env python3
"""Writes the constant QR Code tables as C++ data sources (run once; the output is committed).

  src/barcode/qr/qr_version_table.cpp   ISO/IEC 18004 Tables 1, 7, 9 and Annex E per version
  src/barcode/qr/gs1_qr_tables.cpp      format words (Annex C) and version words (Annex D)
  src/barcode/qr/shift_jis_table.cpp    Unicode -> Shift JIS pairs of JIS X 0208, from glibc iconv

Usage: scripts/gen_qr_tables.py [source root]
"""
import ctypes
import ctypes.util
import os
import sys

# ISO/IEC 18004 Table 9, as check codewords per block and number of blocks, by level L, M, Q, H.
CHECKS_PER_BLOCK = [
    [7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30],
    [10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28],
    [13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30],
    [17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30],
]
BLOCKS = [
    [1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25],
    [1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49],
    [1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68],
    [1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81],
]

# ISO/IEC 18004 Annex E: row/column coordinates of the alignment pattern centres.
ALIGNMENT = {
    1: [], 2: [6, 18], 3: [6, 22], 4: [6, 26], 5: [6, 30], 6: [6, 34],
    7: [6, 22, 38], 8: [6, 24, 42], 9: [6, 26, 46], 10: [6, 28, 50], 11: [6, 30, 54],
    12: [6, 32, 58], 13: [6, 34, 62], 14: [6, 26, 46, 66], 15: [6, 26, 48, 70],
    16: [6, 26, 50, 74], 17: [6, 30, 54, 78], 18: [6, 30, 56, 82], 19: [6, 30, 58, 86],
    20: [6, 34, 62, 90], 21: [6, 28, 50, 72, 94], 22: [6, 26, 50, 74, 98],
    23: [6, 30, 54, 78, 102], 24: [6, 28, 54, 80, 106], 25: [6, 32, 58, 84, 110],
    26: [6, 30, 58, 86, 114], 27: [6, 34, 62, 90, 118], 28: [6, 26, 50, 74, 98, 122],
    29: [6, 30, 54, 78, 102, 126], 30: [6, 26, 52, 78, 104, 130], 31: [6, 30, 56, 82, 108, 134],
    32: [6, 34, 60, 86, 112, 138], 33: [6, 30, 58, 86, 114, 142], 34: [6, 34, 62, 90, 118, 146],
    35: [6, 30, 54, 78, 102, 126, 150], 36: [6, 24, 50, 76, 102, 128, 154],
    37: [6, 28, 54, 80, 106, 132, 158], 38: [6, 32, 58, 84, 110, 136, 162],
    39: [6, 26, 54, 82, 110, 138, 166], 40: [6, 30, 58, 86, 114, 142, 170],
}

HEADER = "// Generated once by scripts/gen_qr_tables.py; the values are those of {}.\n// clang-format off\n"


def total_codewords(v):
    """ISO/IEC 18004 Table 1: data modules of version v divided by 8."""
    modules = (16 * v + 128) * v + 64
    if v >= 2:
        k = v // 7 + 2
        modules -= (25 * k - 10) * k - 55
        if v >= 7:
            modules -= 36
    return modules // 8


def version_rows():
    rows = []
    for v in range(1, 41):
        total = total_codewords(v)
        data, first, second = [], [], []
        for level in range(4):
            blocks, checks = BLOCKS[level][v - 1], CHECKS_PER_BLOCK[level][v - 1]
            d = total - blocks * checks
            short, longs = d // blocks, d % blocks
            data.append(d)
            first.append((blocks - longs, short + checks, short))
            second.append((longs, short + 1 + checks, short + 1) if longs else (0, 0, 0))
        positions = ALIGNMENT[v][1:]
        rows.append((v, total, data, len(positions), positions + [0] * (6 - len(positions)), first, second))
    return rows


def group(g):
    return "{%d, %d, %d}" % g


def write_version_table(root):
    lines = [HEADER.format("ISO/IEC 18004 Tables 1, 7 and 9 and Annex E"),
             '#include "barcode/qr/qr_tables.h"\n', "namespace qb::barcode {\n",
             "const std::array<QrVersionInfo, 41> qrVersionTable{{",
             "    {0, 0, {0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0}, {}, {}},"]
    for v, total, data, count, pos, first, second in version_rows():
        lines.append("    {%d, %d, {%s}, %d, {%s}," % (v, total, ", ".join(map(str, data)), count,
                                                    ", ".join(map(str, pos))))
        lines.append("     {{%s}}," % ", ".join(group(g) for g in first))
        lines.append("     {{%s}}}," % ", ".join(group(g) for g in second))
    lines += ["}};\n", "}  // namespace qb::barcode", ""]
    write(root, "qr_version_table.cpp", lines)


def bch(data, generator, degree):
    value = data << degree
    for bit in range(value.bit_length() - 1, degree - 1, -1):
        if value & (1 << bit):
            value ^= generator << (bit - degree)
    return (data << degree) | value


def write_gs1_tables(root):
    # Position 8 * indicator + mask; indicator M 0, L 1, H 2, Q 3.
    formats = [bch(d, 0x537, 10) ^ 0x5412 for d in range(32)]
    versions = [bch(v, 0x1F25, 12) for v in range(7, 41)]
    lines = [HEADER.format("ISO/IEC 18004 Annexes C and D"),
             '#include "barcode/qr/gs1_qr_tables.h"\n', "namespace qb::barcode {\n",
             "const std::array<int32_t, 32> gs1QrFormatBits{"]
    lines += ["    " + ", ".join("0x%04X" % w for w in formats[i:i + 8]) + "," for i in range(0, 32, 8)]
    lines += ["};\n", "const std::array<int32_t, 34> gs1QrVersionBits{"]
    lines += ["    " + ", ".join("0x%05X" % w for w in versions[i:i + 6]) + "," for i in range(0, 34, 6)]
    lines += ["};\n", "}  // namespace qb::barcode", ""]
    write(root, "gs1_qr_tables.cpp", lines)


def iconv_converter():
    libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
    libc.iconv_open.restype = ctypes.c_void_p
    libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    pp, sp = ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)
    libc.iconv.argtypes = [ctypes.c_void_p, pp, sp, pp, sp]
    cd = ctypes.c_void_p(libc.iconv_open(b"UTF-32BE", b"SHIFT_JIS"))

    def convert(raw):
        source, target = ctypes.create_string_buffer(raw, len(raw)), ctypes.create_string_buffer(16)
        sptr, tptr = ctypes.c_char_p(ctypes.addressof(source)), ctypes.c_char_p(ctypes.addressof(target))
        slen, tlen = ctypes.c_size_t(len(raw)), ctypes.c_size_t(16)
        libc.iconv(cd, None, None, None, None)
        failed = libc.iconv(cd, ctypes.byref(sptr), ctypes.byref(slen), ctypes.byref(tptr),
                            ctypes.byref(tlen)) == ctypes.c_size_t(-1).value
        out = target.raw[:16 - tlen.value]
        return None if failed or slen.value or len(out) != 4 else int.from_bytes(out, "big")

    return convert


def write_shift_jis_table(root):
    convert = iconv_converter()
    pairs = {}
    for lead in list(range(0x81, 0xA0)) + list(range(0xE0, 0xEB)):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            code = (lead << 8) | trail
            unicode = convert(bytes([lead, trail]))
            if unicode is not None:
                pairs[code] = unicode
    # The reverse solidus and the em dash as the JIS X 0208 mapping tables give them, and the
    # full-width apostrophe at 0x81AD.
    pairs[0x815F] = 0x005C
    pairs[0x815C] = 0x2014
    pairs[0x81AD] = 0xFF07
    ordered = sorted((u, c) for c, u in pairs.items())
    assert len(ordered) == 6880 and len({u for u, _ in ordered}) == 6880
    lines = [HEADER.format("JIS X 0208 in Shift JIS, converted with glibc iconv"),
             '#include "barcode/qr/shift_jis_table.h"\n', "namespace qb::barcode {\n",
             "const std::array<UnicodeShiftJisPair, %d> unicodeToShiftJisTable{{" % len(ordered)]
    for i in range(0, len(ordered), 8):
        lines.append("    " + " ".join("{0x%04X, 0x%04X}," % p for p in ordered[i:i + 8]))
    lines += ["}};\n", "}  // namespace qb::barcode", ""]
    write(root, "shift_jis_table.cpp", lines)


def write(root, name, lines):
    with open(os.path.join(root, "src", "barcode", "qr", name), "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    write_version_table(root)
    write_gs1_tables(root)
    write_shift_jis_table(root)


if __name__ == "__main__":
    main()

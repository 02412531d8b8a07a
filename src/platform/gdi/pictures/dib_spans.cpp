/*
 * Changes, reads and writes runs of pixels within one row at every depth a `Dib` can have.
 * `spanOp` boils a raster operation and its pen down to two masks, and `applySpan` then computes
 * (pixel & keep) ^ flip along the run with the routine for the depth. `readValues` and
 * `writeValues` move raw pixel values, while `rowToQRgb` goes on through the table to opaque
 * colours. A run takes in x0 and stops before x1; it must lie inside the row, since nothing here
 * clips it.
 */
#include "platform/gdi/pictures/dib_spans.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qb::platform::gdi {
namespace {

// A byte's bits [from, to) counted from the most significant one.
uint8_t bitRange(int from, int to) { return static_cast<uint8_t>((0xFF >> from) & (0xFF << (8 - to))); }

// With nothing kept the result is `flip` whatever the old byte was, so the run becomes a plain
// fill.
void applyBytes(uint8_t* p, int32_t count, uint8_t keep, uint8_t flip) {
  if (keep == 0) {
    std::memset(p, flip, static_cast<size_t>(count));
    return;
  }
  for (int32_t i = 0; i < count; ++i) p[i] = static_cast<uint8_t>((p[i] & keep) ^ flip);
}

// Pixels packed `perByte` to a byte (1 or 4 bits each): whole bytes at
// once, the partial bytes at the ends under a mask.
void applyPacked(uint8_t* row, int32_t x0, int32_t x1, int bits, SpanOp op) {
  const int perByte = 8 / bits;
  uint8_t keep = 0, flip = 0;
  // Repeats the one-pixel masks across a whole byte: at 4 bits a keep of 0xA becomes 0xAA.
  for (int i = 0; i < perByte; ++i) {
    keep = static_cast<uint8_t>((keep << bits) | (op.keep & ((1u << bits) - 1)));
    flip = static_cast<uint8_t>((flip << bits) | (op.flip & ((1u << bits) - 1)));
  }
  // `from` and `to` count pixels within the byte. The operation is worked out for the whole byte,
  // but only the bits under `m` are taken from it.
  const auto edge = [&](int32_t byte, int from, int to) {
    const uint8_t m = bitRange(from * bits, to * bits);
    uint8_t& b = row[byte];
    b = static_cast<uint8_t>((b & ~m) | (((b & keep) ^ flip) & m));
  };
  int32_t first = x0 / perByte, last = (x1 - 1) / perByte;
  // `tail` is the number of pixels used in the last byte. At 1 bit, x0 = 3 and x1 = 18 give pixels
  // 3 to 7 of byte 0, all of byte 1 and the first 2 of byte 2.
  const int head = x0 % perByte, tail = (x1 - 1) % perByte + 1;
  // A run within one byte needs both limits in one mask; done as two edges it would spill over
  // pixels outside the run.
  if (first == last) {
    edge(first, head, tail);
    return;
  }
  if (head != 0) edge(first++, head, perByte);
  if (tail != perByte) edge(last--, 0, tail);
  // Nothing is left between the edges when two partial bytes lie side by side, and `last` is then
  // below `first`.
  if (last >= first) applyBytes(row + first, last - first + 1, keep, flip);
}

void apply24(uint8_t* row, int32_t x0, int32_t x1, SpanOp op) {
  const uint8_t k[3] = {uint8_t(op.keep), uint8_t(op.keep >> 8), uint8_t(op.keep >> 16)};
  const uint8_t f[3] = {uint8_t(op.flip), uint8_t(op.flip >> 8), uint8_t(op.flip >> 16)};
  if ((op.keep & 0xFFFFFFu) == 0) {
    // Every pixel set to one value (a page cleared, a solid fill): its three
    // bytes laid once and copied in doubling blocks, or one byte repeated.
    uint8_t* p = row + 3 * static_cast<size_t>(x0);
    const size_t n = 3 * static_cast<size_t>(x1 - x0);
    if (f[0] == f[1] && f[1] == f[2]) {
      std::memset(p, f[0], n);
      return;
    }
    std::memcpy(p, f, 3);
    // The block copied never exceeds what is already laid, so source and target do not overlap.
    // Five pixels, 15 bytes, take copies of 3, 6 and 3 after the first 3.
    for (size_t done = 3; done < n; done *= 2) std::memcpy(p + done, p, std::min(done, n - done));
    return;
  }
  for (uint8_t* p = row + 3 * x0; p < row + 3 * x1; p += 3) {
    p[0] = static_cast<uint8_t>((p[0] & k[0]) ^ f[0]);
    p[1] = static_cast<uint8_t>((p[1] & k[1]) ^ f[1]);
    p[2] = static_cast<uint8_t>((p[2] & k[2]) ^ f[2]);
  }
}

// The fourth byte of a 32-bit pixel is always written as zero.
void apply32(uint8_t* row, int32_t x0, int32_t x1, SpanOp op) {
  // `spanOp` marks the bits above the mask as kept, so they are cut off here; otherwise the old
  // fourth byte would survive.
  const uint32_t keep = op.keep & 0x00FFFFFFu, flip = op.flip & 0x00FFFFFFu;
  for (uint8_t* p = row + 4 * x0; p < row + 4 * x1; p += 4) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    v = (v & keep) ^ flip;
    std::memcpy(p, &v, 4);
  }
}

uint8_t* rowOf(Dib& dib, int32_t y) {
  return dib.bits() + static_cast<size_t>(dib.height() - 1 - y) * static_cast<size_t>(dib.stride());
}

}  // namespace

SpanOp spanOp(Rop2 rop, uint32_t pen, uint32_t mask) {
  // Bit by bit the result over destination 0 and over destination 1 tells
  // whether the bit is set, kept or flipped.
  const uint32_t over0 = applyRop2(rop, pen, 0, mask), over1 = applyRop2(rop, pen, mask, mask);
  // Equal results mean the bit no longer depends on the destination, so it is not kept and `flip`
  // sets it. Differing results keep it, flipped if 0 became 1. Bits outside the mask count as
  // kept, so an operation that changes nothing has a `keep` of all ones.
  return SpanOp{(over0 ^ over1) | ~mask, over0};
}

void applySpan(Dib& dib, int32_t y, int32_t x0, int32_t x1, SpanOp op) {
  // Also protects `applyPacked`, whose last byte is found from x1 - 1 and which counts on at least
  // one pixel.
  if (x1 <= x0 || op.leavesPixels()) return;
  uint8_t* row = rowOf(dib, y);
  switch (dib.bitsPerPixel()) {
    case 1:
    case 4:
      applyPacked(row, x0, x1, dib.bitsPerPixel(), op);
      break;
    case 8:
      applyBytes(row + x0, x1 - x0, static_cast<uint8_t>(op.keep), static_cast<uint8_t>(op.flip));
      break;
    case 24:
      apply24(row, x0, x1, op);
      break;
    default:
      apply32(row, x0, x1, op);
      break;
  }
}

// Writes x1 - x0 values to `out`, which must have room for them. They are raw: table indices at
// the palette depths.
void readValues(const Dib& dib, int32_t y, int32_t x0, int32_t x1, uint32_t* out) {
  const uint8_t* row =
      dib.bits() + static_cast<size_t>(dib.height() - 1 - y) * static_cast<size_t>(dib.stride());
  const int bits = dib.bitsPerPixel();
  if (bits >= 24) {
    const int step = bits / 8;
    for (const uint8_t* p = row + step * x0; x0 < x1; ++x0, p += step)
      *out++ = p[0] | (p[1] << 8) | (p[2] << 16);
    return;
  }
  if (bits == 8) {
    for (; x0 < x1; ++x0) *out++ = row[x0];
    return;
  }
  const int perByte = 8 / bits;
  const uint32_t valueMask = (1u << bits) - 1;
  // The leftmost pixel has the largest shift: at 4 bits x0 = 4 shifts by 4 and x0 = 5 by 0.
  const auto one = [&] { *out++ = (row[x0 / perByte] >> (8 - bits * (x0 % perByte + 1))) & valueMask; };
  // Single pixels up to a byte boundary, then eight per byte; the loop at the end takes the rest,
  // and the whole run at 4 bits.
  if (bits == 1) {
    for (; x0 < x1 && (x0 & 7) != 0; ++x0) one();
    for (; x0 + 8 <= x1; x0 += 8, out += 8) {
      const uint8_t b = row[x0 >> 3];
      for (int i = 0; i < 8; ++i) out[i] = (b >> (7 - i)) & 1u;
    }
  }
  for (; x0 < x1; ++x0) one();
}

// The reverse of `readValues`, with the same layout of `in`. Pixels outside the run keep their
// values even where they share a byte with it.
void writeValues(Dib& dib, int32_t y, int32_t x0, int32_t x1, const uint32_t* in) {
  uint8_t* row = rowOf(dib, y);
  const int bits = dib.bitsPerPixel();
  if (bits >= 24) {
    const int step = bits / 8;
    for (uint8_t* p = row + step * x0; x0 < x1; ++x0, p += step) {
      const uint32_t v = *in++;
      p[0] = static_cast<uint8_t>(v);
      p[1] = static_cast<uint8_t>(v >> 8);
      p[2] = static_cast<uint8_t>(v >> 16);
      if (step == 4) p[3] = 0;
    }
    return;
  }
  if (bits == 8) {
    for (; x0 < x1; ++x0) row[x0] = static_cast<uint8_t>(*in++);
    return;
  }
  const int perByte = 8 / bits;
  const uint32_t valueMask = (1u << bits) - 1;
  const auto one = [&] {
    const int shift = 8 - bits * (x0 % perByte + 1);
    uint8_t& b = row[x0 / perByte];
    // Clears the pixel's own bits before setting them, and masks the value so that excess bits
    // cannot reach its neighbours.
    b = static_cast<uint8_t>((b & ~(valueMask << shift)) | ((*in++ & valueMask) << shift));
  };
  if (bits == 1) {
    for (; x0 < x1 && (x0 & 7) != 0; ++x0) one();
    for (; x0 + 8 <= x1; x0 += 8, in += 8) {
      uint32_t b = 0;
      // The first value ends up in the highest bit. All eight pixels are replaced, so the old byte
      // need not be read.
      for (int i = 0; i < 8; ++i) b = (b << 1) | (in[i] & 1u);
      row[x0 >> 3] = static_cast<uint8_t>(b);
    }
  }
  for (; x0 < x1; ++x0) one();
}

void rowToQRgb(const Dib& dib, int32_t y, uint32_t* out) {
  const uint8_t* row =
      dib.bits() + static_cast<size_t>(dib.height() - 1 - y) * static_cast<size_t>(dib.stride());
  const int32_t w = dib.width();
  const int bits = dib.bitsPerPixel();
  if (bits >= 24) {
    const int step = bits / 8;
    for (int32_t x = 0; x < w; ++x, row += step)
      out[x] = 0xFF000000u | (row[2] << 16) | (row[1] << 8) | row[0];
    return;
  }
  // A palette depth: the table as QRgb once, entries past it black.
  std::array<uint32_t, 256> table;
  table.fill(0xFF000000u);
  const auto& palette = dib.palette();
  for (size_t i = 0; i < palette.size() && i < table.size(); ++i)
    table[i] = 0xFF000000u | (redOf(palette[i]) << 16) | (greenOf(palette[i]) << 8) | blueOf(palette[i]);
  const int perByte = 8 / bits;
  const uint32_t valueMask = (1u << bits) - 1;
  for (int32_t x = 0; x < w; ++x) {
    const int shift = 8 - bits * (x % perByte + 1);
    // The masked index is at most 255, so it stays inside `table` whatever the row holds.
    out[x] = table[(row[x / perByte] >> shift) & valueMask];
  }
}

}  // namespace qb::platform::gdi

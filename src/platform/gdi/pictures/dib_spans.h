#pragma once
// Writing and reading a Dib a run of pixels at a time: the raster operation
// is settled once per run, and the run is written through the row's bytes.

#include <cstdint>

#include "platform/gdi/objects/rop.h"
#include "platform/gdi/pictures/dib.h"

namespace qb::platform::gdi {

// A binary raster operation with its pen value fixed, as the destination
// bits it keeps and the bits it then flips: result = (dst & keep) ^ flip.
// Every one of the sixteen operations is of this form once the pen is known.
struct SpanOp {
  uint32_t keep = 0;
  uint32_t flip = 0;
  bool leavesPixels() const { return keep == ~0u && flip == 0; }
};
SpanOp spanOp(Rop2 rop, uint32_t pen, uint32_t mask);
// Copying `value`, whatever was there.
inline SpanOp copySpan(uint32_t value) { return SpanOp{0, value}; }

// Applies `op` to pixels [x0, x1) of row y (counted down from the top);
// the run must lie inside the bitmap.
void applySpan(Dib& dib, int32_t y, int32_t x0, int32_t x1, SpanOp op);

// The raw values of pixels [x0, x1) of row y, and writing them back.
void readValues(const Dib& dib, int32_t y, int32_t x0, int32_t x1, uint32_t* out);
void writeValues(Dib& dib, int32_t y, int32_t x0, int32_t x1, const uint32_t* in);

// Calls write(from, to) for each maximal run of [x0, x1) where in(x) holds.
template <typename In, typename Write>
void forEachRun(int32_t x0, int32_t x1, In in, Write write) {
  for (int32_t x = x0; x < x1;) {
    if (!in(x)) {
      ++x;
      continue;
    }
    int32_t end = x + 1;
    while (end < x1 && in(end)) ++end;
    write(x, end);
    x = end;
  }
}

// Row y (from the top) as 0xFFRRGGBB values, `width` of them.
void rowToQRgb(const Dib& dib, int32_t y, uint32_t* out);

}  // namespace qb::platform::gdi

/*
 * Builds the parts of a record that need more than plain byte pushes: a float by its bit pattern,
 * and an 8 by 8 hatch as a packed one-bit bitmap.
 */
#include "platform/gdi/metafile/record_bytes.h"

#include <cstring>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/color.h"

namespace qb::platform::gdi {

void RecordBytes::f32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  u32(bits);
}

std::vector<uint8_t> hatchPatternDib(int hatchIndex, uint32_t lineColor, uint32_t gapColor,
                                     size_t* infoSize) {
  RecordBytes b;
  b.u32(40);
  b.i32(8);
  b.i32(8);
  b.u16(1);
  b.u16(1);
  b.u32(0);
  b.u32(32);
  b.u32(0);
  b.u32(0);
  b.u32(2);
  b.u32(0);
  for (Rgb c : {gapColor, lineColor}) {
    b.u8(static_cast<uint8_t>(blueOf(c)));
    b.u8(static_cast<uint8_t>(greenOf(c)));
    b.u8(static_cast<uint8_t>(redOf(c)));
    b.u8(0);
  }
  // The header and two palette entries make 40 + 8 = 48 bytes, the offset at which the rows start.
  if (infoSize) *infoSize = b.size();
  const HatchRows* rows = hatchRows(hatchIndex);
  // Each row is one pattern byte padded to four, as bitmap rows are; an index without rows gives
  // gap colour only.
  for (int y = 7; y >= 0; --y) {  // bottom-up
    b.u8(rows ? (*rows)[y] : 0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
  }
  return b.take();
}

}  // namespace qb::platform::gdi

#include "platform/gdi/objects/rop.h"

namespace qb::platform::gdi {

uint32_t applyRop2(Rop2 rop, uint32_t pen, uint32_t dst, uint32_t mask) {
  // The code minus one is the truth table of the operation: bit 3 answers
  // pen 1 over destination 1, bit 2 pen 1 over 0, bit 1 pen 0 over 1,
  // bit 0 pen 0 over 0.
  const int table = static_cast<int>(rop) - 1;
  uint32_t result = 0;
  if (table & 8) result |= pen & dst;
  if (table & 4) result |= pen & ~dst;
  if (table & 2) result |= ~pen & dst;
  if (table & 1) result |= ~pen & ~dst;
  return result & mask;
}

bool rop3UsesSource(uint32_t code) {
  uint8_t i = rop3Index(code);
  return ((i >> 2) & 0x33) != (i & 0x33);
}

bool rop3UsesPattern(uint32_t code) {
  uint8_t i = rop3Index(code);
  return ((i >> 4) & 0x0F) != (i & 0x0F);
}

uint32_t applyRop3(uint8_t index, uint32_t pattern, uint32_t source, uint32_t dst, uint32_t mask) {
  switch (index) {  // the common ones without the general loop
    case 0xCC:
      return source & mask;
    case 0x33:
      return ~source & mask;
    case 0xEE:
      return (source | dst) & mask;
    case 0x88:
      return (source & dst) & mask;
    case 0x66:
      return (source ^ dst) & mask;
    case 0xF0:
      return pattern & mask;
    case 0xAA:
      return dst & mask;
    case 0x00:
      return 0;
    case 0xFF:
      return mask;
    default:
      break;
  }
  uint32_t result = 0;
  for (int k = 0; k < 8; ++k) {
    if (!((index >> k) & 1)) continue;
    uint32_t term = ((k & 4) ? pattern : ~pattern) & ((k & 2) ? source : ~source) & ((k & 1) ? dst : ~dst);
    result |= term;
  }
  return result & mask;
}

void applyRop3Run(uint8_t index, const uint32_t* pattern, const uint32_t* source, uint32_t* dst, int32_t n,
                  uint32_t mask) {
  const auto each = [&](auto op) {
    for (int32_t i = 0; i < n; ++i) dst[i] = op(source[i], dst[i]) & mask;
  };
  switch (index) {  // the transfers pictures and surfaces use, without a call per pixel
    case 0xCC:
      return each([](uint32_t s, uint32_t) { return s; });
    case 0x33:
      return each([](uint32_t s, uint32_t) { return ~s; });
    case 0xEE:
      return each([](uint32_t s, uint32_t d) { return s | d; });
    case 0x88:
      return each([](uint32_t s, uint32_t d) { return s & d; });
    case 0x66:
      return each([](uint32_t s, uint32_t d) { return s ^ d; });
    default:
      for (int32_t i = 0; i < n; ++i)
        dst[i] = applyRop3(index, pattern ? pattern[i] : 0, source[i], dst[i], mask);
  }
}

}  // namespace qb::platform::gdi

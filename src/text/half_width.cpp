#include "text/half_width.h"

namespace qb::text {

std::string toHalfWidth(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size());
  for (size_t p = 0; p < gbk.size();) {
    size_t width = characterWidthAt(gbk, p);
    if (width == 2) {
      auto lead = static_cast<unsigned char>(gbk[p]);
      auto trail = static_cast<unsigned char>(gbk[p + 1]);
      if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        out += static_cast<char>(trail - 0xA1 + 0x21);
      } else if (lead == 0xA1 && trail == 0xA1) {
        out += ' ';
      } else {
        out.append(gbk.substr(p, 2));
      }
    } else {
      out += gbk[p];
    }
    p += width;
  }
  return out;
}

bool isSpaceAt(std::string_view gbk, size_t pos, size_t* width) {
  *width = characterWidthAt(gbk, pos);
  if (*width == 1) return gbk[pos] == ' ';
  return static_cast<unsigned char>(gbk[pos]) == 0xA1 && static_cast<unsigned char>(gbk[pos + 1]) == 0xA1;
}

}  // namespace qb::text

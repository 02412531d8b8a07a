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

namespace {

// Byte ranges of the spaces at the start and the end of a text.
struct SpaceRuns {
  size_t leadingEnd = 0;     // first byte after the leading spaces
  size_t trailingStart = 0;  // first byte of the trailing spaces
};

SpaceRuns findSpaceRuns(std::string_view text) {
  SpaceRuns runs;
  bool leading = true;
  size_t width = 0;
  for (size_t p = 0; p < text.size(); p += width) {
    bool space = isSpaceAt(text, p, &width);
    if (!space) {
      leading = false;
      runs.trailingStart = p + width;
    }
    if (leading) runs.leadingEnd = p + width;
  }
  if (leading) runs.trailingStart = runs.leadingEnd = 0;
  return runs;
}

std::string keepBetween(std::string_view text, size_t start, size_t end) {
  if (end <= start) return {};
  return std::string(text.substr(start, end - start));
}

}  // namespace

std::string trimSpaces(std::string_view gbk) {
  SpaceRuns runs = findSpaceRuns(gbk);
  return keepBetween(gbk, runs.leadingEnd, runs.trailingStart);
}

std::string trimTrailingSpaces(std::string_view gbk) {
  return keepBetween(gbk, 0, findSpaceRuns(gbk).trailingStart);
}

std::string removeAllSpaces(std::string_view gbk) {
  std::string out;
  size_t width = 0;
  for (size_t p = 0; p < gbk.size(); p += width)
    if (!isSpaceAt(gbk, p, &width)) out.append(gbk.substr(p, width));
  return out;
}

}  // namespace qb::text

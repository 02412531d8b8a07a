#pragma once
// Page-number texts and where they go on a page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/label_settings.h"

namespace qb::print {

// A..Z counting from A = 0 without a bijective carry (26 gives BA).
std::string pageNumberLetters(std::uint64_t value);

// Chinese numerals (GBK) of the simple (一二三, 十百千) or formal (壹贰叁,
// 拾佰仟) form.
std::string chineseNumerals(std::int64_t value, bool formal);

// The text of page t (GBK): head text, number in its style, tail text.
// `translate` passes the Chinese styles through the UI language; null
// keeps them.
std::string formatPageNumber(const document::LabelSettings& settings, int page,
                             const std::function<std::string(const std::string&)>& translate = {});

// Whether page-number t is one the filter keeps.
bool pageFilterKeeps(std::int32_t filter, int t);

// What a device measures: the text's width and height in its units.
struct TextExtent {
  int width = 0;
  int height = 0;
};
using MeasureText = std::function<TextExtent(const std::string& gbkText)>;

// Device-unit inputs of one page: every length already converted.
struct PageNumberFrame {
  int columns = 1;       // roll columns on a label printer, else 1
  int columnWidth = 0;   // X
  int columnHeight = 0;  // Y
  int gap = 0;           // G
  int edgeMargin = 0;
  int alignOffset = 0;
  int skewX = 0;  // corrections, device units
  int skewY = 0;
  double gapCorrectionX = 0.0;
  bool mirror = false;
  bool labelPrinter = false;
  int startSlot = 1;
};

struct PageNumberMark {
  std::string text;  // GBK
  int x = 0;
  int y = 0;
  int escapement = 0;  // tenths of a degree
};

// The numbers of page p (1-based) with their anchors; `firstText` and
// `lastText` are the production-mark texts of the page (lastText takes
// firstText when a page held one label).
std::vector<PageNumberMark> placePageNumbers(const document::LabelSettings& settings,
                                             const PageNumberFrame& frame, int page,
                                             const std::string& firstText, std::string& lastText,
                                             const MeasureText& measure);

}  // namespace qb::print

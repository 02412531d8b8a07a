/*
 * Writes page number texts and works out where they stand, without drawing them. placePageNumbers
 * walks the columns of a page, derives each column's number, lets formatPageNumber write it as
 * digits, letters or Chinese numerals, measures the text and returns positioned marks. Chinese
 * numerals are built in UTF-8 and converted to GBK as a last step, so edits to their characters
 * must come before it.
 */
#include "print/layout/page_numbers.h"

#include <array>

#include "platform/text.h"

namespace qb::print {
namespace {

struct NumeralSet {
  std::array<const char*, 10> digits;
  std::array<const char*, 4> units;  // ones, tens, hundreds, thousands
  const char* tenThousand;
  const char* hundredMillion;
};

const NumeralSet kSimple{
    {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"}, {"", "十", "百", "千"}, "万", "亿"};
const NumeralSet kFormal{
    {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"}, {"", "拾", "佰", "仟"}, "万", "亿"};

// One group of up to four digits; `zeroBefore` asks for a 零 when the group
// has gaps before its first digit.
std::string fourDigits(int group, const NumeralSet& set, bool leadingZero) {
  // A run of zeros becomes one 零, written only when a later digit follows: 1005 gives 一千零五, while
  // 1200 gives 一千二百.
  std::string out;
  bool pendingZero = leadingZero;
  for (int place = 3; place >= 0; --place) {
    int divisor = place == 3 ? 1000 : place == 2 ? 100 : place == 1 ? 10 : 1;
    int digit = group / divisor % 10;
    if (digit == 0) {
      if (!out.empty() || leadingZero) pendingZero = true;
      continue;
    }
    if (pendingZero && (!out.empty() || leadingZero)) out += set.digits[0];
    pendingZero = false;
    out += set.digits[digit];
    out += set.units[place];
  }
  return out;
}

std::string numeralsUtf8(std::int64_t value, const NumeralSet& set) {
  if (value == 0) return set.digits[0];
  std::string sign = value < 0 ? "负" : "";
  // The smallest 64-bit value has no positive counterpart, so one is added before negating and
  // again after the cast.
  std::uint64_t v = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : value;
  // Five groups hold 20 digits, enough for any 64-bit magnitude.
  std::array<int, 5> groups{};  // units of 10^4, lowest first
  int count = 0;
  while (v > 0 && count < 5) {
    groups[count++] = static_cast<int>(v % 10000);
    v /= 10000;
  }
  std::string out;
  for (int g = count - 1; g >= 0; --g) {
    if (groups[g] == 0) continue;
    // 10005 splits into the groups 1 and 5; the lower one does not fill its four digits, so it
    // starts with 零: 一万零五.
    bool gapBefore = g < count - 1 && groups[g] < 1000;
    out += fourDigits(groups[g], set, gapBefore);
    if (g % 2 == 1) out += set.tenThousand;
    if (g == 2 || g == 4) out += set.hundredMillion;
  }
  return sign + out;
}

std::string numberText(const document::PageNumberSettings& style, std::int64_t n) {
  switch (style.numberStyle) {
    case 1:
      return " - " + std::to_string(n) + " - ";
    case 2: {
      // The letters count from 0, so number 1 gives a; numbers of 0 or below give a as well.
      std::string letters = pageNumberLetters(n <= 0 ? 0 : static_cast<std::uint64_t>(n - 1));
      for (char& c : letters) c = static_cast<char>(c - 'A' + 'a');
      return letters;
    }
    case 3:
      return pageNumberLetters(n <= 0 ? 0 : static_cast<std::uint64_t>(n - 1));
    default:
      return std::to_string(n);
  }
}

}  // namespace

// Base 26 with A as the zero digit: 25 gives Z and 26 gives BA. The loop runs at least once, so 0
// still gives A.
std::string pageNumberLetters(std::uint64_t value) {
  std::string out;
  do {
    out.insert(out.begin(), static_cast<char>('A' + value % 26));
    value /= 26;
  } while (value != 0);
  return out;
}

std::string chineseNumerals(std::int64_t value, bool formal) {
  return platform::gbk(numeralsUtf8(value, formal ? kFormal : kSimple));
}

std::string formatPageNumber(const document::LabelSettings& settings, int page,
                             const std::function<std::string(const std::string&)>& translate) {
  if (settings.printPageNumbers == 0) return {};
  const auto& style = settings.pageNumbers;
  // Page 3 with a start number of 5 is shown as 7.
  std::int64_t n = std::int64_t{page} + style.startNumber - 1;
  std::string number;
  if (style.numberStyle == 4 || style.numberStyle == 5) {
    bool formal = style.numberStyle == 5;
    number = numeralsUtf8(n, formal ? kFormal : kSimple);
    std::string one = formal ? "壹" : "一";
    // 12 is shown as 十二 rather than 一十二. The range test protects numbers such as 10000, whose 一
    // must stay, and the cut counts UTF-8 bytes, so it has to precede the conversion.
    if (n >= 10 && n <= 19 && number.rfind(one, 0) == 0) number.erase(0, one.size());
    number = platform::gbk(number);
    if (translate) number = translate(number);
  } else {
    number = numberText(style, n);
  }
  // Only the number disappears; the head and tail texts are still returned.
  if (style.productionMark == 1 && style.hideNumber == 1) number.clear();
  return style.headText + number + style.tailText;
}

bool pageFilterKeeps(std::int32_t filter, int t) {
  if (filter == -1) return t % 2 != 0;
  if (filter == -2) return t % 2 == 0;
  // A filter of 3 keeps 1, 4, 7 and so on.
  if (filter >= 1) return (t - 1) % filter == 0;
  return true;
}

std::vector<PageNumberMark> placePageNumbers(const document::LabelSettings& settings,
                                             const PageNumberFrame& frame, int page,
                                             const std::string& firstText, std::string& lastText,
                                             const MeasureText& measure) {
  std::vector<PageNumberMark> marks;
  if (settings.printPageNumbers != 1) return marks;
  const auto& style = settings.pageNumbers;
  int n = frame.columns;
  for (int i = 1; i <= n; ++i) {
    int t = n * (page - 1) + i;
    if (frame.labelPrinter) t -= frame.startSlot - 1;
    if (t <= 0) continue;
    // A number the filter rejects ends the page's numbering.
    if (!pageFilterKeeps(style.pageFilter, t)) break;
    std::string text = formatPageNumber(settings, t);
    if (style.productionMark == 1) {
      // This writes to the caller's string, so the value is still there after the return.
      if (!firstText.empty() && lastText.empty()) lastText = firstText;
      text = firstText + style.connector + lastText + "   " + text;
    }
    TextExtent extent = measure ? measure(text) : TextExtent{};
    int w = extent.width, h = extent.height;
    int slot = frame.mirror ? n - i : i - 1;
    int x0 = slot * (frame.columnWidth + frame.gap) + frame.skewX +
             static_cast<int>(i * (i - 1) / 2 * frame.gapCorrectionX);
    int y0 = i * frame.skewY;
    int cx = frame.columnWidth, cy = frame.columnHeight;
    int me = frame.edgeMargin, ma = frame.alignOffset;
    PageNumberMark mark;
    mark.text = text;
    int a = style.alignment;
    if (a < 0 || a > 3) continue;
    switch (style.position) {
      case 2:  // left edge, reading upwards
        // The text starts at its lower end and runs up, so its width is added to y. With a height
        // of 600, a width of 100 and no offset, the centred text starts at 350 and ends at 250.
        mark.escapement = 900;
        mark.x = x0 + me;
        mark.y = a == 1 ? y0 + (cy + w) / 2 - ma : a == 2 ? y0 + cy - ma : y0 + ma + w;
        break;
      case 3:  // right edge, reading downwards
        // Here the text starts at its upper end and runs down, so centre and bottom alignment take
        // the width off instead.
        mark.escapement = 2700;
        mark.x = x0 + cx - me;
        mark.y = a == 1 ? y0 + (cy - w) / 2 - ma : a == 2 ? y0 + cy - w - ma : y0 + ma;
        break;
      default:
        mark.x = a == 1 ? x0 + (cx - w) / 2 : a == 2 ? x0 + cx - ma - w : x0 + ma;
        mark.y = style.position == 1 ? y0 + me : y0 + cy - me - h;
        break;
    }
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace qb::print

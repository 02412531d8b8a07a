#include "text/chinese_numerals.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text.h"
#include "text/number_format.h"

namespace qb::text {

namespace {

using platform::gbk;

struct NumeralTables {
  std::vector<std::string> digits;  // 0..9
  std::vector<std::string> units;   // 拾 佰 仟 万 拾 佰 仟 亿 拾 佰 仟 万
};

std::vector<std::string> splitCharacters(const char* utf8) {
  std::string text = gbk(utf8);
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(text.substr(i, 2));
  return out;
}

const NumeralTables& tables(NumeralForms forms) {
  static const NumeralTables financial{splitCharacters("零壹贰叁肆伍陆柒捌玖"),
                                       splitCharacters("拾佰仟万拾佰仟亿拾佰仟万")};
  static const NumeralTables ordinary{splitCharacters("零一二三四五六七八九"),
                                      splitCharacters("十百千万十百千亿十百千万")};
  static const NumeralTables circleZero{splitCharacters("〇一二三四五六七八九"), ordinary.units};
  if (forms == NumeralForms::OrdinaryCircleZero) return circleZero;
  return forms == NumeralForms::Financial ? financial : ordinary;
}

std::vector<int> decimalDigits(int64_t n) {
  std::vector<int> digits;  // position 0 = units
  for (; n > 0; n /= 10) digits.push_back(static_cast<int>(n % 10));
  return digits;
}

// The lowest position in [from, to] holding a nonzero digit, or -1.
int lowestNonzero(const std::vector<int>& digits, int from, int to) {
  for (int p = from; p <= to && p < static_cast<int>(digits.size()); ++p)
    if (digits[p] != 0) return p;
  return -1;
}

// Writes the digits from the highest position down: each nonzero digit as
// `word(position)`, one "零" for every run of zeros between two nonzero digits.
template <typename Word>
std::string writeDigits(const std::vector<int>& digits, const NumeralTables& t, Word word) {
  std::string out;
  bool pendingZero = false;
  for (int p = static_cast<int>(digits.size()) - 1; p >= 0; --p) {
    if (digits[p] == 0) {
      pendingZero = !out.empty();
      continue;
    }
    if (pendingZero) out += t.digits[0];
    pendingZero = false;
    out += word(p);
  }
  return out;
}

std::string integerNumerals(int64_t n, const NumeralTables& t) {
  if (n == 0) return t.digits[0];
  std::vector<int> d = decimalDigits(n);
  const int wan = lowestNonzero(d, 4, 7);
  const int yi = lowestNonzero(d, 8, 12);
  return writeDigits(d, t, [&](int p) {
    std::string w = t.digits[d[p]];
    if (p >= 1) w += t.units[p - 1];
    if (p == wan && p >= 5) w += gbk("万");
    if (p == yi && p >= 9) w += gbk("亿");
    return w;
  });
}

constexpr int64_t kLargestNumerals = 9999999999999;

}  // namespace

std::string chineseWholeNumerals(int64_t n, NumeralForms forms) {
  if (n < 0 || n > kLargestNumerals) return gbk("溢出");
  return integerNumerals(n, tables(forms));
}

std::string chineseDigits(std::string_view digits, NumeralForms forms) {
  const NumeralTables& t = tables(forms);
  std::string out;
  for (char c : digits) {
    if (c >= '0' && c <= '9')
      out += t.digits[c - '0'];
    else
      out += c;
  }
  return out;
}

std::string chineseNumerals(double value, NumeralForms forms) {
  const NumeralTables& t = tables(forms);
  const bool negative = value < 0;
  double x = std::fabs(value);
  if (x == 0) return t.digits[0];
  if (x > 9999999999999.0) return gbk("溢出");
  double whole = std::floor(x);
  int cents = static_cast<int>(roundUpHalf((x - whole) * 100));
  int64_t n = static_cast<int64_t>(whole);
  if (cents >= 100) {
    n += 1;
    cents = 0;
  }
  // Rounding up the largest value would need a unit the tables do not have.
  if (n > kLargestNumerals) return gbk("溢出");
  std::string text = negative ? gbk("负") : std::string();
  text += integerNumerals(n, t);
  if (cents > 0) {
    text += gbk("点") + t.digits[cents / 10];
    if (cents % 10 != 0) text += t.digits[cents % 10];
  }
  return text;
}

std::string chineseMoney(double value, NumeralForms forms) {
  const NumeralTables& t = tables(forms);
  const bool negative = value < 0;
  double fen = roundUpHalf(std::fabs(value) * 100);
  if (fen > 999999999999999.0) return gbk("溢出");
  int64_t m = static_cast<int64_t>(fen);
  if (m == 0) return t.digits[0];
  std::vector<int> d = decimalDigits(m);
  const int yuan = lowestNonzero(d, 2, 14);
  const int wan = lowestNonzero(d, 6, 9);
  const int yi = lowestNonzero(d, 10, 14);
  std::string text = negative ? gbk("负") : std::string();
  text += writeDigits(d, t, [&](int p) {
    std::string w = t.digits[d[p]];
    if (p == 0) return w + gbk("分");
    if (p == 1) return w + gbk("角");
    if (p >= 3) w += t.units[p - 3];
    if (p == wan && p >= 7) w += gbk("万");
    if (p == yi && p >= 11) w += gbk("亿");
    if (p == yuan) w += gbk("元");
    return w;
  });
  if (d[0] == 0) text += gbk("整");
  return text;
}

}  // namespace qb::text

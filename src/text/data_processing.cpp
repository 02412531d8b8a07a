#include "text/data_processing.h"

#include <algorithm>

#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "text/chinese_numerals.h"
#include "text/date_text_reader.h"
#include "text/date_time_format.h"
#include "text/half_width.h"
#include "text/number_format.h"

namespace qb::text {

namespace {

std::string changeCase(std::string_view text, bool upper) {
  std::string out(text);
  for (size_t p = 0; p < out.size(); p += characterWidthAt(out, p)) {
    char& c = out[p];
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string removeSpaces(std::string_view text, int mode) {
  if (mode == kProcessRemoveSpaces) return removeAllSpaces(text);
  return mode == kProcessTrimBoth ? trimSpaces(text) : trimTrailingSpaces(text);
}

std::optional<std::string> replaceAll(std::string_view text, const std::string& find,
                                      const std::string& replace, std::size_t limit) {
  if (find.empty() || text.empty()) return std::string(text);
  std::string out;
  size_t p = 0;
  while (p < text.size()) {
    if (text.compare(p, find.size(), find) == 0) {
      if (replace.size() > limit - std::min(limit, out.size())) return std::nullopt;
      out += replace;
      p += find.size();
      continue;
    }
    size_t width = characterWidthAt(text, p);
    out.append(text.substr(p, width));
    p += width;
  }
  if (out.size() > limit) return std::nullopt;
  return out;
}

// A number with this many decimals is at least that long; a rule may ask
// for up to 2^31 of them.
bool decimalsFit(const DataProcessingRule& rule, std::size_t limit) {
  return rule.mode != kProcessNumber || rule.decimals <= 0 || static_cast<std::size_t>(rule.decimals) < limit;
}

std::string numericMode(std::string_view text, const DataProcessingRule& rule) {
  double x = platform::leadingNumber(text);
  switch (rule.mode) {
    case kProcessNumber:
      if (rule.roundHalfUp) return formatNumber(x, rule.decimals, rule.thousandsSeparator != 0);
      return cutNumber(x, rule.decimals, rule.thousandsSeparator != 0, static_cast<int>(text.size()));
    case kProcessNumeralsFinancial:
      return chineseNumerals(x, NumeralForms::Financial);
    case kProcessNumeralsOrdinary:
      return chineseNumerals(x, NumeralForms::Ordinary);
    case kProcessMoneyFinancial:
      return chineseMoney(x, NumeralForms::Financial);
    default:
      return chineseMoney(x, NumeralForms::Ordinary);
  }
}

bool isNumericMode(int mode) {
  return mode == kProcessNumber || (mode >= kProcessNumeralsFinancial && mode <= kProcessMoneyOrdinary);
}

}  // namespace

bool hasDoubleByteCharacter(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

std::string substringByCharacters(std::string_view text, int start, int count) {
  if (start >= 1) return platform::midCharacters(text, start, count);
  if (count == 1) return {};
  return platform::midCharacters(text, 1, count > 1 ? count - 1 : 0);
}

std::string rightCharactersOfText(std::string_view text, int count) {
  if (count <= 0) return std::string(text);
  size_t begin = text.size();
  for (int taken = 0; taken < count && begin > 0; ++taken)
    begin -= platform::characterLengthBefore(text, begin);
  return std::string(text.substr(begin));
}

namespace {

std::optional<std::string> rewrite(std::string_view text, const DataProcessingRule& rule, std::size_t limit) {
  if (isNumericMode(rule.mode)) {
    if (hasDoubleByteCharacter(text)) return std::string(text);
    if (!decimalsFit(rule, limit)) return std::nullopt;
    return numericMode(text, rule);
  }
  switch (rule.mode) {
    case kProcessLeft:
      return substringByCharacters(text, 1, rule.lengthOrStyle);
    case kProcessUpper:
      return changeCase(text, true);
    case kProcessLower:
      return changeCase(text, false);
    case kProcessTrimEnd:
    case kProcessTrimBoth:
    case kProcessRemoveSpaces:
      return removeSpaces(text, rule.mode);
    case kProcessRight:
      return rightCharactersOfText(text, rule.lengthOrStyle);
    case kProcessMiddle:
      return substringByCharacters(text, rule.lengthOrStyle, rule.middleLength);
    case kProcessDate:
      return formatDate(rule.lengthOrStyle, readDateText(text));
    case kProcessTime:
      return formatTime(rule.lengthOrStyle, readDateText(text));
    case kProcessReplace:
      return replaceAll(text, rule.findText, rule.replaceText, limit);
    default:
      return std::string();
  }
}

}  // namespace

std::optional<std::string> processText(std::string_view text, const DataProcessingRule& rule,
                                       std::size_t limit) {
  // Without a rule the text is the object's own, not a processed one.
  if (rule.mode == kProcessNone) return std::string(text);
  std::optional<std::string> result = rewrite(text, rule, limit);
  if (result && result->size() > limit) return std::nullopt;
  return result;
}

std::string applyDataProcessingRule(std::string_view text, const DataProcessingRule& rule) {
  return processText(text, rule, kDefaultContentLimit).value_or(std::string());
}

}  // namespace qb::text

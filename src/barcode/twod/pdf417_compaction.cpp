/*
 * Supplies the three compactions that turn characters into code words: text, bytes and digits. For
 * text, the caller asks textSubModes where a character can be written, fetches its number with
 * textValue and passes the finished list to packTextValues. The append functions add to the words
 * already there.
 */
#include "barcode/twod/pdf417_compaction.h"

#include <cstdint>
#include <string>

namespace qb::barcode {
namespace {

// Mixed values 0 to 24 (26 is the space); Punctuation values 0 to 28.
constexpr std::string_view kMixedChars = "0123456789&\r\t,:#-.$/+%*=^";
// A character's position is its value in both strings, so their order must not change.
constexpr std::string_view kPunctuationChars = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";

}  // namespace

// Several bits can be set: a comma is in Mixed and Punctuation. A byte in no sub-mode gives 0.
int textSubModes(unsigned char byte) {
  int modes = 0;
  if (byte >= 'A' && byte <= 'Z') modes |= kAlpha;
  if (byte >= 'a' && byte <= 'z') modes |= kLower;
  if (byte == ' ') modes |= kAlpha | kLower | kMixed;
  if (byte != 0 && kMixedChars.find(static_cast<char>(byte)) != std::string_view::npos) modes |= kMixed;
  if (byte != 0 && kPunctuationChars.find(static_cast<char>(byte)) != std::string_view::npos)
    modes |= kPunctuation;
  return modes;
}

// The byte must belong to the sub-mode, as tested with textSubModes; otherwise the result is no
// valid value.
int textValue(unsigned char byte, int subMode) {
  if (byte == ' ') return 26;
  switch (subMode) {
    case kAlpha:
      return byte - 'A';
    case kLower:
      return byte - 'a';
    case kMixed:
      return static_cast<int>(kMixedChars.find(static_cast<char>(byte)));
    default:
      return static_cast<int>(kPunctuationChars.find(static_cast<char>(byte)));
  }
}

void packTextValues(const std::vector<int>& values, std::vector<int>& codewords) {
  for (size_t i = 0; i + 1 < values.size(); i += 2) {
    // This marker is followed by a raw byte value, and the two are copied as they are. Other
    // pairs, of values up to 29, give at most 899.
    if (values[i] == kShiftByte) {
      codewords.push_back(kShiftByte);
      codewords.push_back(values[i + 1]);
    } else {
      codewords.push_back(values[i] * 30 + values[i + 1]);
    }
  }
}

void appendByteCompaction(std::string_view bytes, std::vector<int>& codewords) {
  size_t i = 0;
  for (; bytes.size() - i >= 6; i += 6) {
    uint64_t value = 0;
    // Six bytes always fit five base 900 digits. The value 1000 becomes 0, 0, 0, 1, 100.
    for (size_t j = 0; j < 6; ++j) value = value * 256 + static_cast<unsigned char>(bytes[i + j]);
    int group[5];
    for (int j = 4; j >= 0; --j) {
      group[j] = static_cast<int>(value % 900);
      value /= 900;
    }
    codewords.insert(codewords.end(), group, group + 5);
  }
  for (; i < bytes.size(); ++i) codewords.push_back(static_cast<unsigned char>(bytes[i]));
}

void appendNumericCompaction(std::string_view digits, std::vector<int>& codewords) {
  for (size_t start = 0; start < digits.size(); start += 44) {
    // The group with its leading 1 as decimal digits, divided by 900 again and
    // again; the remainders are the code words, least significant first.
    std::string number = "1" + std::string(digits.substr(start, 44));
    std::vector<int> group;
    while (!(number.size() == 1 && number[0] == '0')) {
      std::string quotient;
      int remainder = 0;
      for (char c : number) {
        remainder = remainder * 10 + (c - '0');
        int q = remainder / 900;
        remainder %= 900;
        // Leading zeros of the quotient are dropped, so the number shrinks until it is "0".
        if (!quotient.empty() || q != 0) quotient += static_cast<char>('0' + q);
      }
      group.push_back(remainder);
      number = quotient.empty() ? "0" : quotient;
    }
    codewords.insert(codewords.end(), group.rbegin(), group.rend());
  }
}

}  // namespace qb::barcode

/*
 * Builds test strings from one generator that all the methods share and advance. The result
 * therefore depends on the seed and on every draw made before, so an added or reordered call
 * changes all later data. The distribution's algorithm is left to the standard library, so another
 * library may give other strings for the same seed.
 */
#include "support/random_data.h"

namespace qb::test {

// Needs n of at least 1, since the range is 0 to n - 1.
int RandomData::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

std::string RandomData::from(std::string_view alphabet, int length) {
  std::string s;
  for (int i = 0; i < length; ++i)
    s.push_back(alphabet[static_cast<size_t>(below(static_cast<int>(alphabet.size())))]);
  return s;
}

std::string RandomData::ascii(int length) {
  std::string s;
  for (int i = 0; i < length; ++i) s.push_back(static_cast<char>(below(128)));
  return s;
}

std::string RandomData::binary(int length) {
  std::string s;
  for (int i = 0; i < length; ++i) s.push_back(static_cast<char>(below(256)));
  return s;
}

std::string RandomData::gbk(int characters) {
  std::string s;
  for (int i = 0; i < characters; ++i) {
    // About one character in three is a single-byte digit, so the result has between `characters`
    // and twice as many bytes.
    if (below(3) == 0) {
      s.push_back(static_cast<char>('0' + below(10)));
      continue;
    }
    s.push_back(static_cast<char>(0xB0 + below(0xF7 - 0xB0 + 1)));
    s.push_back(static_cast<char>(0xA1 + below(0xFE - 0xA1 + 1)));
  }
  return s;
}

std::string RandomData::gs1(int elements) {
  std::string s;
  for (int i = 0; i < elements; ++i) {
    switch (below(4)) {
      case 0:
        s += "01" + from("0123456789", 14);
        break;
      case 1:
        s += "17" + from("0123456789", 6);
        break;
      case 2:
        s += "10" + from("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-", 1 + below(20));
        break;
      default:
        s += "21" + from("abcdefghijklmnopqrstuvwxyz0123456789", 1 + below(20));
        break;
    }
    // Goes between any two elements whatever their kind, but not after the last.
    if (i + 1 < elements) s += "[";
  }
  return s;
}

std::string RandomData::punctuated(int length) {
  static constexpr std::string_view kAlphabets[] = {"AB*>\r 0123456789XYZ",
                                                    "A.B,C-D/E:F;G=H?I@J",
                                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123",
                                                    "abcdefghijklmnopqrstuvwxyz 0123",
                                                    "0123456789",
                                                    ". , : \r\n\r\n  ..,,1a2B",
                                                    "\x01\x02@\\^_`|~ aZ"};
  constexpr int kCount = static_cast<int>(std::size(kAlphabets));
  std::string s;
  std::string_view alphabet = kAlphabets[below(kCount)];
  for (int i = 0; i < length; ++i) {
    // The alphabet stays until this one-in-twelve draw picks again, possibly the same one, so the
    // text comes in runs long enough for an encoder to switch modes.
    if (below(12) == 0) alphabet = kAlphabets[below(kCount)];
    if (below(15) == 0)
      s.push_back(static_cast<char>(below(3) == 0 ? '[' : below(2) ? 'a' + below(26) : 128 + below(128)));
    else
      s.push_back(alphabet[static_cast<size_t>(below(static_cast<int>(alphabet.size())))]);
  }
  return s;
}

}  // namespace qb::test

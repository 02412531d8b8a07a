#include "barcode/twod/maxicode_symbol.h"

#include "barcode/reed_solomon.h"
#include "barcode/twod/maxicode_code_sets.h"
#include "barcode/twod/maxicode_grid.h"

namespace qb::barcode {
namespace {

constexpr int32_t kFieldPolynomial = 0x43;  // x^6 + x + 1
constexpr int kPrimaryData = 10;
constexpr int kPrimaryCheck = 10;

// Check words of `data` appended in the order they are sent.
std::vector<int> checkWords(const std::vector<int>& data, int count) {
  ReedSolomonCodec codec;
  codec.initField(kFieldPolynomial);
  codec.initCode(count, 1);
  std::vector<int32_t> in(data.begin(), data.end());
  std::vector<int32_t> checks(static_cast<size_t>(count));
  codec.encode(in, checks);
  return std::vector<int>(checks.rbegin(), checks.rend());
}

// The secondary message's data in two interleaved blocks (even and odd
// positions), each with its own check words, interleaved the same way.
std::vector<int> secondaryWithChecks(const std::vector<int>& data, int checksPerBlock) {
  std::vector<int> blocks[2];
  for (size_t i = 0; i < data.size(); ++i) blocks[i % 2].push_back(data[i]);
  std::vector<int> checks[2] = {checkWords(blocks[0], checksPerBlock), checkWords(blocks[1], checksPerBlock)};
  std::vector<int> out = data;
  for (int k = 0; k < checksPerBlock; ++k) {
    out.push_back(checks[0][static_cast<size_t>(k)]);
    out.push_back(checks[1][static_cast<size_t>(k)]);
  }
  return out;
}

// Code Set A values of a mode-3 postal code, six characters.
uint64_t postalCharacters(const std::string& code) {
  uint64_t value = 0;
  for (int k = 0; k < 6; ++k)
    value = (value << 6) | static_cast<uint64_t>(maxiCodeValue(
                               static_cast<unsigned char>(code[static_cast<size_t>(k)]), kMaxiCodeSetA));
  return value;
}

}  // namespace

std::array<int, 10> maxiCodeStructuredCarrier(const MaxiCodeFields& f) {
  // One 60-bit field, least significant bits first into the code words:
  // mode (4 bits), postal code (30 bits of value and 6 of length, or 36 bits
  // of six characters), country (10 bits), service class (10 bits).
  uint64_t postal =
      f.mode == 2 ? (static_cast<uint64_t>(f.postalNumber) | static_cast<uint64_t>(f.postalDigits) << 30)
                  : postalCharacters(f.postalCode);
  uint64_t bits = static_cast<uint64_t>(f.mode) | postal << 4 |
                  static_cast<uint64_t>(f.country & 0x3FF) << 40 |
                  static_cast<uint64_t>(f.serviceClass & 0x3FF) << 50;
  std::array<int, 10> words{};
  for (int k = 0; k < 10; ++k) words[static_cast<size_t>(k)] = static_cast<int>((bits >> (6 * k)) & 0x3F);
  return words;
}

std::optional<std::vector<int>> maxiCodeCodewords(const MaxiCodeFields& fields) {
  const bool structured = fields.mode == 2 || fields.mode == 3;
  const bool enhanced = fields.mode == 5;
  const size_t secondaryData = enhanced ? 68 : 84;
  // Modes 4 to 6 carry the mode and the first nine message words in the primary message.
  const size_t capacity = structured ? secondaryData : secondaryData + 9;
  std::optional<std::vector<int>> message = encodeMaxiCodeMessage(fields.message, capacity);
  if (!message) return std::nullopt;
  message->resize(capacity, kMaxiCodePad);

  std::vector<int> primary;
  if (structured) {
    std::array<int, 10> carrier = maxiCodeStructuredCarrier(fields);
    primary.assign(carrier.begin(), carrier.end());
  } else {
    primary.push_back(fields.mode);
    primary.insert(primary.end(), message->begin(), message->begin() + 9);
    message->erase(message->begin(), message->begin() + 9);
  }
  std::vector<int> words = primary;
  std::vector<int> primaryChecks = checkWords(primary, kPrimaryCheck);
  words.insert(words.end(), primaryChecks.begin(), primaryChecks.end());
  std::vector<int> secondary = secondaryWithChecks(*message, enhanced ? 28 : 20);
  words.insert(words.end(), secondary.begin(), secondary.end());
  static_assert(kPrimaryData + kPrimaryCheck == 20);
  return words;
}

std::vector<std::vector<uint8_t>> maxiCodeModules(const std::vector<int>& codewords) {
  std::vector<std::vector<uint8_t>> grid(kMaxiCodeRows, std::vector<uint8_t>(kMaxiCodeColumns, 0));
  for (int r = 0; r < kMaxiCodeRows; ++r) {
    for (int c = 0; c < kMaxiCodeColumns; ++c) {
      const int bit = maxiCodeBitNumber(r, c);
      uint8_t dark = isMaxiCodeOrientationModule(r, c) ? 1 : 0;
      if (bit > 0) dark = (codewords[static_cast<size_t>((bit - 1) / 6)] >> (5 - (bit - 1) % 6)) & 1;
      grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = dark;
    }
  }
  return grid;
}

std::string maxiCodeRowText(const std::vector<std::vector<uint8_t>>& modules) {
  std::string text;
  text.reserve(static_cast<size_t>(kMaxiCodeRows * (2 * kMaxiCodeColumns)));
  for (const auto& row : modules) {
    for (size_t c = 0; c < row.size(); ++c) {
      if (c) text += ',';
      text += row[c] ? '1' : '0';
    }
    text += '#';
  }
  return text;
}

}  // namespace qb::barcode

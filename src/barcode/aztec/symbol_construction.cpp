/*
 * Takes the high-level bits to finished modules. The caller stuffs the bits, pads them to whole
 * codewords and passes them to buildAztecModules, which adds the check words, makes the mode
 * message and reads both through the position map. Bits travel as strings of '0' and '1', and
 * withCheckWords serves data and mode message alike.
 */
#include "barcode/aztec/symbol_construction.h"

#include <vector>

#include "barcode/aztec/bit_stream.h"
#include "barcode/aztec/position_map.h"
#include "barcode/reed_solomon.h"

namespace qb::barcode {
namespace {

int32_t fieldPolynomial(int codewordSize) {
  switch (codewordSize) {
    case 4:
      return 19;  // x^4 + x + 1
    case 6:
      return 67;  // x^6 + x + 1
    case 8:
      return 301;  // x^8 + x^5 + x^3 + x^2 + 1
    case 10:
      return 1033;  // x^10 + x^3 + 1
    default:
      return 4201;  // x^12 + x^6 + x^5 + x^3 + 1
  }
}

std::vector<int32_t> splitWords(std::string_view bits, int width) {
  std::vector<int32_t> words;
  // A tail shorter than `width` would be dropped, so callers pass whole words.
  for (size_t i = 0; i + static_cast<size_t>(width) <= bits.size(); i += static_cast<size_t>(width)) {
    int32_t w = 0;
    for (int b = 0; b < width; ++b) w = (w << 1) | (bits[i + static_cast<size_t>(b)] == '1');
    words.push_back(w);
  }
  return words;
}

// The words followed by `checkCount` check words, first check word first.
std::string withCheckWords(std::string bits, int width, int checkCount) {
  ReedSolomonCodec codec;
  codec.initField(fieldPolynomial(width));
  codec.initCode(checkCount, 1);
  std::vector<int32_t> checks(static_cast<size_t>(checkCount));
  codec.encode(splitWords(bits, width), checks);
  // Appended from the back, because the codec's array holds the last check word first.
  for (auto it = checks.rbegin(); it != checks.rend(); ++it) appendBits(*it, width, bits);
  return bits;
}

bool uniform(std::string_view bits) { return bits.find_first_not_of(bits.front()) == std::string_view::npos; }

}  // namespace

std::string stuffAztecBits(std::string_view bits, int codewordSize) {
  const size_t d = static_cast<size_t>(codewordSize);
  std::string out;
  size_t next = 0;
  for (;;) {
    // Counted on the output, since stuffed bits move the codeword boundaries. With 6-bit codewords
    // "111111" gives "111110" and then "1": the sixth data bit is not consumed but opens the next
    // codeword. Testing before the end check also completes data that stops after five equal bits.
    if (out.size() % d == d - 1) {
      const std::string_view head = std::string_view(out).substr(out.size() - (d - 1));
      if (uniform(head)) {
        out.push_back(head.front() == '1' ? '0' : '1');
        continue;
      }
    }
    if (next == bits.size()) break;
    out.push_back(bits[next++]);
  }
  return out;
}

std::string padAztecBits(std::string stuffed, int codewordSize) {
  const size_t d = static_cast<size_t>(codewordSize);
  // Full codewords need no padding, and empty input stays empty.
  if (stuffed.size() % d == 0) return stuffed;
  stuffed.append(d - stuffed.size() % d, '1');
  // "10" becomes "101111", but "1111" would become "111111" and so ends as "111110".
  if (stuffed.find('0', stuffed.size() - d) == std::string::npos) stuffed.back() = '0';
  return stuffed;
}

std::string aztecModeMessage(AztecSize size, int dataCodewords) {
  std::string bits;
  if (size.compact) {
    appendBits(size.layers - 1, 2, bits);
    // Six bits count 1 to 64 codewords as 0 to 63; the 11 bits of full-range symbols reach 2048.
    appendBits(dataCodewords - 1, 6, bits);
  } else {
    appendBits(size.layers - 1, 5, bits);
    appendBits(dataCodewords - 1, 11, bits);
  }
  return withCheckWords(std::move(bits), 4, size.compact ? 5 : 6);
}

ModuleMatrix buildAztecModules(AztecSize size, std::string_view paddedBits) {
  const int d = aztecCodewordSize(size.layers);
  const int total = aztecTotalCodewords(size);
  const int dataCodewords = static_cast<int>(paddedBits.size()) / d;
  // All codewords the data leaves free become check words, so smaller data in the same size gets
  // more error correction.
  const std::string sequence = withCheckWords(std::string(paddedBits), d, total - dataCodewords);
  const std::string mode = aztecModeMessage(size, dataCodewords);

  const std::vector<int>& map = size.compact ? aztecCompactMap() : aztecFullRangeMap();
  const int mapSide = size.compact ? kAztecCompactMapSide : kAztecFullRangeMapSide;
  const int modeBase = size.compact ? kAztecMapCompactModeMessage : kAztecMapFullModeMessage;
  const int offset = aztecMapOffset(size), n = aztecSide(size);
  const int placed = static_cast<int>(sequence.size());
  ModuleMatrix matrix(static_cast<size_t>(n) * n, 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int v = map[static_cast<size_t>(offset + y) * mapSide + offset + x];
      bool dark = v == kAztecMapDark;
      // Tested before the data range, since mode message values also exceed kAztecMapFirstData.
      if (v >= modeBase) {
        dark = mode[static_cast<size_t>(v - modeBase)] == '1';
      } else if (v >= kAztecMapFirstData) {
        // The placement sequence is the codeword sequence in reverse.
        const int b = v - kAztecMapFirstData;
        // One compact layer has 104 places for 17 * 6 = 102 bits: place 0 takes the last bit,
        // place 101 the first, and places 102 and 103 stay light.
        dark = b < placed && sequence[static_cast<size_t>(placed - 1 - b)] == '1';
      }
      matrix[static_cast<size_t>(y) * n + x] = dark ? 1 : 0;
    }
  return matrix;
}

}  // namespace qb::barcode

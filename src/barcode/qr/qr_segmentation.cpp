// Data segmentation and bit stream of the QrEncoder: the text is classified
// byte by byte, cut into segments of one mode, merged where a merged form
// takes fewer bits, and written as the ISO/IEC 18004 data bit stream.
#include <algorithm>

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

constexpr int kStreamBits = 8 * kQrMaxDataCodewords;
constexpr uint32_t kModeIndicators[4] = {1, 2, 4, 8};

// Byte p (1-based) of the text; positions past its end read as 0.
uint8_t byteAt(std::string_view text, int p) {
  return p >= 1 && p <= static_cast<int>(text.size()) ? static_cast<uint8_t>(text[static_cast<size_t>(p - 1)])
                                                      : 0;
}

int countBits(int mode, int group) {
  return qrCountIndicatorLengths[static_cast<size_t>(mode)][static_cast<size_t>(group)];
}

}  // namespace

bool QrEncoder::isNumericChar(uint8_t c) { return c >= '0' && c <= '9'; }

bool QrEncoder::isAlphanumericChar(uint8_t c) {
  return isNumericChar(c) || (c >= 'A' && c <= 'Z') || c == ' ' || c == '$' || c == '%' || c == '*' ||
         c == '+' || c == '-' || c == '.' || c == '/' || c == ':';
}

// Characters that fail isAlphanumericChar also give 44, the value of the colon, so the text must
// be classified first. A pair is at most 44 * 45 + 44 = 2024 and so fits the 11 bits writeSegment
// gives it.
int QrEncoder::alphanumericValue(uint8_t c) {
  if (isNumericChar(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  switch (c) {
    case ' ':
      return 36;
    case '$':
      return 37;
    case '%':
      return 38;
    case '*':
      return 39;
    case '+':
      return 40;
    case '-':
      return 41;
    case '.':
      return 42;
    case '/':
      return 43;
    default:
      return 44;
  }
}

bool QrEncoder::isDoubleByteChar(uint8_t first, uint8_t second) {
  const bool lead = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xEB);
  if (!lead || second < 0x40) return false;
  return !(first == 0x9F && second > 0xFC) && !(first == 0xEB && second > 0xBF);
}

// Closes the gap between the two lead-byte ranges, then packs the result in base 0xC0. 0x8260
// gives 0x0120, so 1 * 192 + 32 = 224; the highest pair isDoubleByteChar accepts, 0xEBBF, gives 42
// * 192 + 127 = 8191, the largest 13-bit number.
int QrEncoder::doubleByteValue(int code) {
  const int r = code >= 0x8140 && code <= 0x9FFC ? code - 0x8140 : code - 0xC140;
  return (r >> 8) * 0xC0 + (r & 0xFF);
}

// The length is in bytes in each mode, so a double-byte character counts 2. Five digits in group 0
// take 4 + 10 + 10 + 7 = 31 bits: mode, count, a full triple and the remaining pair.
int QrEncoder::segmentBitLength(int mode, int length, int group) {
  int data = 0;
  switch (mode) {
    case kQrNumeric:
      data = 10 * (length / 3) + (length % 3 == 1 ? 4 : length % 3 == 2 ? 7 : 0);
      break;
    case kQrAlphanumeric:
      data = 11 * (length / 2) + 6 * (length % 2);
      break;
    case kQrByte:
      data = 8 * length;
      break;
    default:
      data = 13 * (length / 2);
      break;
  }
  return 4 + countBits(mode, group) + data;
}

// Writes the low `count` bits of value, highest first, and returns the next position, or -1 when
// they do not fit. A position of -1 passes straight through, so callers can chain writes and check
// at the end. Bits are only ORed in, so the target bytes must be zero beforehand.
int QrEncoder::appendBits(int position, uint32_t value, int count) {
  if (position == -1 || position + count > kStreamBits) return -1;
  streamBytesReached_ = std::max(streamBytesReached_, static_cast<size_t>(position + count + 7) / 8);
  for (int i = 0; i < count; ++i) {
    if ((value >> (count - 1 - i)) & 1u) {
      const int bit = position + i;
      dataStream_[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    }
  }
  return position + count;
}

bool QrEncoder::forcedModeAccepts(std::string_view text) const {
  const auto all = [&](auto accepts) {
    return std::all_of(text.begin(), text.end(), [&](char c) { return accepts(static_cast<uint8_t>(c)); });
  };
  switch (modeHint_) {
    case kQrNumeric:
      return all(isNumericChar);
    case kQrAlphanumeric:
      return all(isAlphanumericChar);
    case kQrKanji:
      if (text.size() % 2 != 0) return false;
      for (size_t i = 0; i < text.size(); i += 2)
        if (!isDoubleByteChar(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]))) return false;
      return true;
    default:
      return true;
  }
}

void QrEncoder::prepareSegmentTables(size_t length) {
  // The first pass can open up to one segment per byte and one more per
  // double-byte character, so the tables grow with long texts instead of
  // overflowing; the modes of earlier analyses stay where they were.
  const size_t needed = std::max<size_t>(kQrMaxDataCodewords, length + 4);
  if (segmentModes_.size() < needed) {
    segmentModes_.resize(needed, 0);
    segmentLengths_.resize(needed, 0);
  }
  // No pass opens more segments than the text has bytes (and one to close).
  segmentsReached_ = std::max(segmentsReached_, std::min(segmentModes_.size(), 2 * length + 8));
}

int QrEncoder::bitLength(int i, int group) const {
  return segmentBitLength(segmentMode(i), segmentLength(i), group);
}

void QrEncoder::removeSegment(int k) {
  for (int i = k; i + 1 < segmentCount_; ++i) {
    segmentModes_[static_cast<size_t>(i)] = segmentModes_[static_cast<size_t>(i + 1)];
    segmentLengths_[static_cast<size_t>(i)] = segmentLengths_[static_cast<size_t>(i + 1)];
  }
  --segmentCount_;
}

// Segment a keeps its mode and gains b's bytes. Segments hold lengths but no offsets, so b must
// directly follow a, or later segments would read the wrong part of the text.
void QrEncoder::takeOver(int a, int b) {
  segmentLengths_[static_cast<size_t>(a)] += segmentLengths_[static_cast<size_t>(b)];
  removeSegment(b);
}

// segmentCount_ is the index of the open segment during the loop and becomes a count only after
// it. In automatic mode AB12c gives alphanumeric 2, numeric 2, byte 1.
void QrEncoder::classifyPositions(std::string_view text) {
  const int n = static_cast<int>(text.size());
  std::fill_n(segmentLengths_.begin(), std::min(segmentLengths_.size(), 2 * text.size() + 8), 0);
  segmentCount_ = 0;
  for (int j = 0; j <= n - 1; ++j) {
    int mode = modeHint_;
    bool pair = modeHint_ == kQrKanji;
    if (modeHint_ == kQrModeAutomatic) {
      const uint8_t c = byteAt(text, j + 1);
      if (j < n - 1 && isDoubleByteChar(c, byteAt(text, j + 2))) {
        // Readers take Kanji mode as Shift JIS, and the text is GBK or
        // UTF-8: such a pair stays whole in byte mode.
        mode = kQrByte;
        pair = true;
      } else {
        mode = isNumericChar(c) ? kQrNumeric : isAlphanumericChar(c) ? kQrAlphanumeric : kQrByte;
      }
    }
    if (mode == kQrKanji) ++segmentCount_;
    if (j == 0) segmentModes_[0] = static_cast<uint8_t>(mode);
    if (segmentModes_[static_cast<size_t>(segmentCount_)] != mode) {
      ++segmentCount_;
      segmentModes_[static_cast<size_t>(segmentCount_)] = static_cast<uint8_t>(mode);
    }
    segmentLengths_[static_cast<size_t>(segmentCount_)] += pair ? 2 : 1;
    if (pair) ++j;
  }
  ++segmentCount_;
}

// Where joining a numeric and an alphanumeric neighbour saves bits, this also prices giving one of
// them to an adjacent byte segment, and applies the cheapest form. ABC123 in group 0 takes 30 + 24
// = 54 bits apart and 46 joined. Each change removes a segment and each refusal advances j, so the
// loop ends.
void QrEncoder::mergeNumericAlphanumeric(int group) {
  int j = 0;
  while (j < segmentCount_ - 1) {
    const int a = segmentMode(j), b = segmentMode(j + 1);
    if (!((a == kQrNumeric && b == kQrAlphanumeric) || (a == kQrAlphanumeric && b == kQrNumeric))) {
      ++j;
      continue;
    }
    const int separate = bitLength(j, group) + bitLength(j + 1, group);
    const int joined = segmentBitLength(kQrAlphanumeric, segmentLength(j) + segmentLength(j + 1), group);
    if (separate <= joined) {
      ++j;
      continue;
    }
    // Cost of letting the byte segment in front swallow j while j + 1 stays as it is. Zero means
    // the option is absent or dearer than joining; a real cost includes headers and cannot be
    // zero.
    int front = 0;
    if (j >= 1 && segmentMode(j - 1) == kQrByte) {
      front =
          segmentBitLength(kQrByte, segmentLength(j - 1) + segmentLength(j), group) + bitLength(j + 1, group);
      if (front > joined + segmentBitLength(kQrByte, segmentLength(j - 1), group)) front = 0;
    }
    int behind = 0;
    if (j < segmentCount_ - 2 && segmentMode(j + 2) == kQrByte) {
      behind =
          bitLength(j, group) + segmentBitLength(kQrByte, segmentLength(j + 1) + segmentLength(j + 2), group);
      if (behind > joined + segmentBitLength(kQrByte, segmentLength(j + 2), group)) behind = 0;
    }
    const bool useFront = front != 0 && (behind == 0 || front < behind);
    if (useFront) {
      takeOver(j - 1, j);
    } else if (behind != 0) {
      segmentModes_[static_cast<size_t>(j + 1)] = kQrByte;
      takeOver(j + 1, j + 2);
    } else {
      // Alphanumeric segments on either side are taken in too, since each would otherwise pay for
      // a second header of the same mode. The right one goes first, while j + 2 is still its
      // index.
      if (j < segmentCount_ - 2 && segmentMode(j + 2) == kQrAlphanumeric) takeOver(j + 1, j + 2);
      segmentModes_[static_cast<size_t>(j)] = kQrAlphanumeric;
      takeOver(j, j + 1);
      if (j >= 1 && segmentMode(j - 1) == kQrAlphanumeric) takeOver(j - 1, j);
    }
  }
}

void QrEncoder::absorbIntoBytes(int group) {
  const int byteHeader = 4 + countBits(kQrByte, group);
  int j = 0;
  while (j < segmentCount_ - 1) {
    const int separate = bitLength(j, group) + bitLength(j + 1, group);
    int joined = segmentBitLength(kQrByte, segmentLength(j) + segmentLength(j + 1), group);
    // A byte segment beside the pair would be joined as well and its header saved, so each one
    // lowers the price. For a1b in group 0 the first pair costs 20 + 18 = 38 apart and 28 - 12 =
    // 16 joined; the gain of 22 equals 58 bits for three segments against 36 for one.
    if (j >= 1 && segmentMode(j - 1) == kQrByte) joined -= byteHeader;
    if (j < segmentCount_ - 2 && segmentMode(j + 2) == kQrByte) joined -= byteHeader;
    if (separate <= joined) {
      ++j;
      continue;
    }
    // Once the left neighbour has taken j, stepping back makes j that byte segment, with the rest
    // of the pair at j + 1 as the next lines expect.
    if (j >= 1 && segmentMode(j - 1) == kQrByte) {
      takeOver(j - 1, j);
      --j;
    }
    if (j < segmentCount_ - 2 && segmentMode(j + 2) == kQrByte) takeOver(j + 1, j + 2);
    segmentModes_[static_cast<size_t>(j)] = kQrByte;
    takeOver(j, j + 1);
    // The segment to the left now borders a byte segment, which can make absorbing it pay where it
    // did not before.
    if (j >= 1) --j;
  }
}

void QrEncoder::writeSegment(std::string_view text, int i, int p, int group) {
  const int mode = segmentMode(i);
  const int length = segmentLength(i);
  const auto put = [this](uint32_t value, int bits) {
    dataBitCount_ = appendBits(dataBitCount_, value, bits);
  };
  // Digits and bytes enter the arithmetic as signed 8-bit values.
  const auto signedAt = [&](int q) { return static_cast<int>(static_cast<int8_t>(byteAt(text, q))); };
  put(kModeIndicators[mode], 4);
  put(static_cast<uint32_t>(mode == kQrKanji ? length / 2 : length), countBits(mode, group));
  if (mode == kQrNumeric) {
    // d2 and d3 may come from beyond the segment, but a short last group leaves them unused. 12345
    // becomes 123 in 10 bits and 45 in 7.
    for (int k = 0; k <= length - 1; k += 3) {
      const int d1 = signedAt(p + k + 1) - '0', d2 = signedAt(p + k + 2) - '0',
                d3 = signedAt(p + k + 3) - '0';
      if (k < length - 2)
        put(static_cast<uint32_t>(d1 * 100 + d2 * 10 + d3), 10);
      else if (k == length - 2)
        put(static_cast<uint32_t>(d1 * 10 + d2), 7);
      else
        put(static_cast<uint32_t>(d1), 4);
    }
  } else if (mode == kQrAlphanumeric) {
    for (int k = 0; k <= length - 1; k += 2) {
      const int v1 = alphanumericValue(byteAt(text, p + k + 1));
      if (k < length - 1)
        put(static_cast<uint32_t>(v1 * 45 + alphanumericValue(byteAt(text, p + k + 2))), 11);
      else
        put(static_cast<uint32_t>(v1), 6);
    }
  } else if (mode == kQrByte) {
    // A byte above 127 is negative here and widens with ones in front; appendBits takes only the
    // low 8 bits, so 0xE4 still goes out as 0xE4.
    for (int k = 1; k <= length; ++k) put(static_cast<uint32_t>(signedAt(p + k)), 8);
  } else {
    for (int k = 0; k < length / 2; ++k) {
      const int code = byteAt(text, p + 2 * k + 1) * 256 + byteAt(text, p + 2 * k + 2);
      put(static_cast<uint32_t>(doubleByteValue(code)), 13);
    }
  }
}

bool QrEncoder::writeSegments(std::string_view text, int group) {
  dataBitCount_ = 0;
  // Clears just the bytes earlier writes reached, so the reset of that mark must come after.
  std::fill_n(dataStream_.begin(), streamBytesReached_, uint8_t{0});
  streamBytesReached_ = 0;
  int p = 0;
  for (int i = 0; i < segmentCount_ && dataBitCount_ != -1; ++i) {
    writeSegment(text, i, p, group);
    p += segmentLength(i);
  }
  return dataBitCount_ != -1;
}

bool QrEncoder::encodeSegments(std::string_view text, int group) {
  classifyPositions(text);
  mergeNumericAlphanumeric(group);
  absorbIntoBytes(group);
  return writeSegments(text, group);
}

// Returns the lowest version whose data codewords hold the stream, or 0 when none does. `version`
// only selects the group to start from, and that group is searched from its first version. On
// success the segments and the stream are those built for the returned version's group.
int QrEncoder::chooseVersion(int version, std::string_view text) {
  static constexpr int kGroupFirst[3] = {1, 10, 27};
  static constexpr int kGroupLast[3] = {9, 26, 40};
  prepareSegmentTables(text.size());
  for (int group = qrVersionGroup(version); group <= 2; ++group) {
    // Each group starts over from the text, because its count widths change which merges pay and
    // the merges overwrite the tables.
    if (!encodeSegments(text, group)) continue;
    for (int v = kGroupFirst[group]; v <= kGroupLast[group]; ++v) {
      const int capacity =
          qrVersionTable[static_cast<size_t>(v)].dataCodewords[static_cast<size_t>(errorLevel_)];
      if ((dataBitCount_ + 7) / 8 <= capacity) return v;
    }
  }
  return 0;
}

}  // namespace qb::barcode

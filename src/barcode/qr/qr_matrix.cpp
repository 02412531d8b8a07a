// Layout of a QrEncoder symbol (ISO/IEC 18004 model 2), in the module flags
// the QrEncoder declares.
#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

// The BCH code word of `data` with the given generator: data above the remainder.
int bchWord(int data, int generator, int dataBits, int checkBits) {
  // Long division without carries, from the top data bit down. For version 7 with generator
  // 0x1F25, 0x7000 is reduced once by 0x7C94, leaving 0x0C94; the word is 0x7C94.
  int remainder = data << checkBits;
  for (int s = 0; s < dataBits; ++s)
    if (remainder & (1 << (dataBits + checkBits - 1 - s))) remainder ^= generator << (dataBits - 1 - s);
  return remainder + (data << checkBits);
}

}  // namespace

bool QrEncoder::isFunction(int x, int y) const { return moduleAt(x, y) & kFunction; }

void QrEncoder::setFunctionModule(int x, int y, bool dark) {
  setModuleAt(x, y, dark ? kFunctionDark : kFunction);
}

void QrEncoder::placeFinderPattern(int x0, int y0) {
  for (int r = 0; r < 7; ++r)
    for (int t = 0; t < 7; ++t)
      setFunctionModule(x0 + t, y0 + r, (qrFinderPattern[static_cast<size_t>(r)] >> (6 - t)) & 1);
}

// placeFunctionPatterns passes every coordinate pair and leaves the sorting out to this test. In
// version 7, 45 modules wide, the centre (38, 6) lies in the top right finder and is dropped.
void QrEncoder::placeAlignmentPattern(int cx, int cy) {
  if (isFunction(cx, cy)) return;  // the centre lies in a finder pattern
  for (int r = 0; r < 5; ++r)
    for (int t = 0; t < 5; ++t)
      setFunctionModule(cx - 2 + t, cy - 2 + r, (qrAlignmentPattern[static_cast<size_t>(r)] >> (4 - t)) & 1);
}

void QrEncoder::placeFunctionPatterns() {
  const int n = symbolSize_;
  placeFinderPattern(0, 0);
  placeFinderPattern(n - 7, 0);
  placeFinderPattern(0, n - 7);
  // The light separators along the inner edges of the three finders.
  for (int i = 0; i <= 7; ++i) {
    for (auto [x, y] : {std::pair{i, 7}, {7, i}, {n - 8, i}, {n - 8 + i, 7}, {i, n - 8}, {7, n - 8 + i}})
      setFunctionModule(x, y, false);
  }
  // Format modules are reserved as light function modules, so that placeCodewords steps round them
  // and applyMask leaves them alone; their values follow once the mask is known. The loop also
  // lightens (6, 8) and (8, 6), which the timing loop below sets dark again.
  for (int i = 0; i <= 8; ++i) {
    setFunctionModule(i, 8, false);
    setFunctionModule(8, i, false);
  }
  for (int i = 0; i <= 7; ++i) {
    setFunctionModule(n - 8 + i, 8, false);
    setFunctionModule(8, n - 8 + i, false);
  }
  placeVersionInformation();
  const auto& info = qrVersionTable[static_cast<size_t>(symbolVersion_)];
  for (int a = 0; a < info.alignmentCount; ++a) {
    const int pa = info.alignmentPositions[static_cast<size_t>(a)];
    // The table's positions do not include 6, so row and column 6 get their own calls.
    placeAlignmentPattern(pa, 6);
    placeAlignmentPattern(6, pa);
    for (int b = 0; b < info.alignmentCount; ++b)
      placeAlignmentPattern(pa, info.alignmentPositions[static_cast<size_t>(b)]);
  }
  // Last: with the timing patterns in place the centre test would drop the
  // alignment patterns on row and column 6.
  for (int i = 8; i <= n - 9; ++i) {
    setFunctionModule(i, 6, i % 2 == 0);
    setFunctionModule(6, i, i % 2 == 0);
  }
}

void QrEncoder::placeVersionInformation() {
  if (symbolVersion_ < 7) return;
  const int n = symbolSize_;
  const int word = bchWord(symbolVersion_, 0x1F25, 6, 12);
  for (int i = 0; i <= 5; ++i) {
    for (int j = 0; j <= 2; ++j) {
      const bool dark = (word >> (3 * i + j)) & 1;
      // Two transposed copies, lowest bit first: bit 0 goes to (n - 11, 0) and (0, n - 11), bit 17
      // to (n - 9, 5) and (5, n - 9).
      setFunctionModule(n - 11 + j, i, dark);
      setFunctionModule(i, n - 11 + j, dark);
    }
  }
}

void QrEncoder::placeCodewords() {
  const int n = symbolSize_;
  // The walk starts outside the symbol. The first advance reaches x = n + 1 and y = n, is treated
  // as running off the bottom, and lands on (n - 1, n - 1) heading up.
  int x = n, y = n - 1, dx = 1, dy = 1;
  const auto advance = [&] {
    x += dx;
    dx = -dx;
    // A step to the left stays in its row; only the step back to the right also moves on to the
    // next row.
    if (dx != -1) return;
    y += dy;
    if (y == -1 || y == n) {
      y = y == -1 ? 0 : n - 1;
      dy = -dy;
      x -= 2;
      // Column 6 is all function modules, so the column pairs shift by one there: 8 and 7 are
      // followed by 5 and 4.
      if (x == 6) x = 5;
    }
  };
  for (int k = 0; k < codewordCount_; ++k) {
    for (int bit = 7; bit >= 0; --bit) {
      // Every function module must be in place by now, or codeword bits would land on it.
      do advance();
      while (isFunction(x, y));
      // Modules left over after the last codeword keep the value 0 and are masked like light data
      // bits.
      setModuleAt(x, y, (codewordSequence_[static_cast<size_t>(k)] >> bit) & 1 ? kDataBit : 0);
    }
  }
}

namespace {

// Every mask condition repeats every 12 rows and every 6 columns; bit m of
// an entry is mask m's condition there.
constexpr int kMaskRowPeriod = 12, kMaskColumnPeriod = 6;
struct MaskPeriod {
  uint8_t bits[kMaskRowPeriod][kMaskColumnPeriod] = {};
  MaskPeriod() {
    for (int i = 0; i < kMaskRowPeriod; ++i)
      for (int j = 0; j < kMaskColumnPeriod; ++j)
        for (int m = 0; m < 8; ++m) bits[i][j] |= static_cast<uint8_t>(qrMaskCondition(m, i, j) << m);
  }
};

const MaskPeriod& maskPeriod() {
  static const MaskPeriod period;
  return period;
}

}  // namespace

void QrEncoder::applyMask(int mask) {
  const int n = symbolSize_;
  const MaskPeriod& period = maskPeriod();
  for (int y = 0; y < n; ++y) {
    const uint8_t* conditions = period.bits[y % kMaskRowPeriod];
    for (int x = 0, column = 0; x < n; ++x, column = column + 1 == kMaskColumnPeriod ? 0 : column + 1) {
      const uint8_t byte = moduleAt(x, y);
      if (byte & kFunction) continue;
      const bool data = byte & kDataBit;
      const bool masked = (conditions[column] >> mask) & 1;
      // Only the masked bit is rewritten; the data bit survives, so another mask can be applied to
      // the same placement.
      setModuleAt(x, y, static_cast<uint8_t>((byte & 0xFE) | (data != masked ? kMaskedBit : 0)));
    }
  }
}

void QrEncoder::placeFormatInformation(int mask) {
  forEachFormatModule(mask, [this](int x, int y, bool dark) { setFunctionModule(x, y, dark); });
}

// chooseMask marks a trial symbol through place, while placeFormatInformation writes the real
// modules, so the penalty is counted on the layout finally used.
void QrEncoder::forEachFormatModule(int mask, const std::function<void(int, int, bool)>& place) const {
  const int n = symbolSize_;
  static constexpr int kLevelBits[4] = {1, 0, 3, 2};
  const int levelBits = errorLevel_ >= 0 && errorLevel_ <= 2 ? kLevelBits[errorLevel_] : 2;
  // The XOR keeps the word from being all light: level M with mask 0 gives a code word of 0,
  // placed as 0x5412.
  const int word = bchWord(levelBits * 8 + mask, 0x537, 5, 10) ^ 0x5412;
  // The first copy bends round the top left finder and skips the timing modules at coordinate 6.
  // The second runs left from the right edge for bits 0 to 7, then down column 8 from n - 7 to n -
  // 1.
  for (int i = 0; i <= 14; ++i) {
    const bool dark = (word >> i) & 1;
    if (i <= 5)
      place(8, i, dark);
    else if (i == 6)
      place(8, 7, dark);
    else if (i == 7)
      place(8, 8, dark);
    else if (i == 8)
      place(7, 8, dark);
    else
      place(14 - i, 8, dark);
    if (i <= 7)
      place(n - 1 - i, 8, dark);
    else
      place(8, n - 15 + i, dark);
  }
  place(8, n - 8, true);
}

}  // namespace qb::barcode

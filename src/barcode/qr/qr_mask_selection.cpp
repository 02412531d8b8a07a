// Mask choice of the QrEncoder: the mask of least penalty, the lowest number
// winning a tie, with this system's finder-like and proportion rules. The
// placement is packed into rows and columns once; each trial mask is then a
// few word operations a line (fixed modules, data bits flipped where the
// mask's condition holds inside the data area) plus its format information.
#include <algorithm>

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_packed_penalty.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

// Every mask's condition along a whole row and a whole column. A condition
// repeats every 12 rows and every 6 columns, so row y is row y % 12 of the
// table and column x is column x % 6.
constexpr int kConditionRowPeriod = 12, kConditionColumnPeriod = 6;
struct PackedMaskConditions {
  QrPackedLine rows[8][kConditionRowPeriod];
  QrPackedLine columns[8][kConditionColumnPeriod];
  PackedMaskConditions() {
    for (int m = 0; m < 8; ++m)
      for (int t = 0; t < kQrMaxSide; ++t) {
        for (int y = 0; y < kConditionRowPeriod; ++y)
          if (qrMaskCondition(m, y, t)) rows[m][y].setDark(t);
        for (int x = 0; x < kConditionColumnPeriod; ++x)
          if (qrMaskCondition(m, t, x)) columns[m][x].setDark(t);
      }
  }
};

const PackedMaskConditions& packedMaskConditions() {
  static const PackedMaskConditions conditions;
  return conditions;
}

// The placement as packed lines: the dark function modules, the placed data
// bits and the data area (every module that is no function module).
struct PackedPlacement {
  QrPackedSymbol fixed, data, area;
  explicit PackedPlacement(int n) : fixed(n), data(n), area(n) {}
};

// Line = fixed | (data ^ (condition & area)), word by word.
void maskLine(const QrPackedLine& fixed, const QrPackedLine& data, const QrPackedLine& area,
              const QrPackedLine& condition, QrPackedLine& out) {
  for (size_t k = 0; k < out.words.size(); ++k)
    out.words[k] = fixed.words[k] | (data.words[k] ^ (condition.words[k] & area.words[k]));
}

void maskLines(const PackedPlacement& placement, const PackedMaskConditions& conditions, int mask,
               QrPackedSymbol& trial) {
  const auto m = static_cast<size_t>(mask);
  for (size_t i = 0; i < static_cast<size_t>(trial.side); ++i) {
    maskLine(placement.fixed.rows[i], placement.data.rows[i], placement.area.rows[i],
             conditions.rows[m][i % kConditionRowPeriod], trial.rows[i]);
    maskLine(placement.fixed.columns[i], placement.data.columns[i], placement.area.columns[i],
             conditions.columns[m][i % kConditionColumnPeriod], trial.columns[i]);
  }
}

}  // namespace

void QrEncoder::buildMatrix() {
  std::fill_n(modules_.begin(), static_cast<size_t>(symbolSize_) * kQrMaxSide, uint8_t{0});
  placeFunctionPatterns();
  placeCodewords();
  if (maskPattern_ == -1) maskPattern_ = chooseMask();
  applyMask(maskPattern_);
  placeFormatInformation(maskPattern_);
  for (int x = 0; x < symbolSize_; ++x)
    for (int y = 0; y < symbolSize_; ++y) setModuleAt(x, y, (moduleAt(x, y) & kDark) ? 1 : 0);
}

int QrEncoder::chooseMask() const {
  const int n = symbolSize_;
  // The format modules are function modules left light until a mask is chosen.
  PackedPlacement placement(n);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const uint8_t byte = moduleAt(x, y);
      if (byte & kFunction) {
        if ((byte & kFunctionDark) == kFunctionDark) placement.fixed.setDark(x, y);
      } else {
        placement.area.setDark(x, y);
        if (byte & kDataBit) placement.data.setDark(x, y);
      }
    }
  const PackedMaskConditions& conditions = packedMaskConditions();
  QrPackedSymbol trial(n);
  int best = 0, bestPenalty = 0;
  for (int m = 0; m < 8; ++m) {
    maskLines(placement, conditions, m, trial);
    forEachFormatModule(m, [&trial](int x, int y, bool dark) {
      if (dark) trial.setDark(x, y);
    });
    const int penalty = qrPackedPenalty(trial);
    if (m == 0 || penalty < bestPenalty) {
      best = m;
      bestPenalty = penalty;
    }
  }
  return best;
}

int QrEncoder::countPenalty() const {
  const int n = symbolSize_;
  QrPackedSymbol symbol(n);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (moduleAt(x, y) & kDark) symbol.setDark(x, y);
  return qrPackedPenalty(symbol);
}

}  // namespace qb::barcode

#include "barcode/qr/gs1_qr_masking.h"

#include <utility>

#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/qr_penalty_rules.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

int formatWord(int level, int mask) {
  const int offset = level == 1 ? 8 : level == 3 ? 24 : level == 4 ? 16 : 0;
  return gs1QrFormatBits[static_cast<size_t>(offset + mask)];
}

// The cell (row, column) of format bit j in each of the two copies.
std::pair<std::pair<int, int>, std::pair<int, int>> formatCells(int size, int j) {
  std::pair<int, int> first;
  if (j <= 5)
    first = {j, 8};
  else if (j == 6)
    first = {7, 8};
  else if (j == 7)
    first = {8, 8};
  else if (j == 8)
    first = {8, 7};
  else
    first = {8, 14 - j};
  const std::pair<int, int> second = j <= 7 ? std::pair{8, size - 1 - j} : std::pair{size - 15 + j, 8};
  return {first, second};
}

// One module per element of 1:1:3:1:1 with four light modules, or the
// symbol's edge, on at least one side.
template <typename At>
int finderLikePenalty(int size, At dark) {
  const auto lightRun = [&](int from) {
    int counter = 0;
    for (int i = from; i < from + 4; ++i) counter = (i < 0 || i >= size || !dark(i)) ? counter + 1 : 0;
    return counter == 4;
  };
  int score = 0;
  for (int s = 0; s <= size - 7; ++s) {
    int value = 0;
    for (int t = 0; t < 7; ++t) value = value * 2 + (dark(s + t) ? 1 : 0);
    if (value == 93 && (lightRun(s - 4) || lightRun(s + 7))) score += 40;
  }
  return score;
}

}  // namespace

void placeQrSymbolVersionInformation(QrSymbolGrid& grid, int size, int version) {
  const int word = gs1QrVersionBits[static_cast<size_t>(version - 7)];
  for (int j = 0; j < 18; ++j) {
    const int bit = (word >> j) & 1;
    const int a = j / 3, b = j % 3;
    grid[static_cast<size_t>((size - 11 + b) * size + a)] += bit;
    grid[static_cast<size_t>(a * size + size - 11 + b)] += bit;
  }
}

void placeQrSymbolFormatInformation(QrSymbolGrid& grid, int size, int level, int mask) {
  const int word = formatWord(level, mask);
  for (int j = 0; j <= 14; ++j) {
    const int bit = (word >> j) & 1;
    const auto [first, second] = formatCells(size, j);
    grid[static_cast<size_t>(first.first * size + first.second)] += bit;
    grid[static_cast<size_t>(second.first * size + second.second)] += bit;
  }
}

void placeQrSymbolFormatForScoring(QrSymbolScoringGrid& scoring, int size, int level, int mask) {
  const int word = formatWord(level, mask);
  for (int j = 0; j <= 14; ++j) {
    const auto value = static_cast<uint8_t>(((word >> j) & 1) << mask);
    const auto [first, second] = formatCells(size, j);
    scoring[static_cast<size_t>(first.first * size + first.second)] = value;
    scoring[static_cast<size_t>(second.first * size + second.second)] = value;
  }
}

int scoreQrSymbolMask(const QrSymbolScoringGrid& scoring, int size, int mask) {
  std::vector<uint8_t> modules(scoring.size());
  int dark = 0;
  for (size_t i = 0; i < scoring.size(); ++i) {
    modules[i] = (scoring[i] >> mask) & 1;
    dark += modules[i];
  }
  int score = qrRunPenalty(modules, size) + qrBlockPenalty(modules, size);
  for (int line = 0; line < size; ++line) {
    score +=
        finderLikePenalty(size, [&](int i) { return modules[static_cast<size_t>(i * size + line)] != 0; });
    score +=
        finderLikePenalty(size, [&](int i) { return modules[static_cast<size_t>(line * size + i)] != 0; });
  }
  return score + qrProportionPenalty(dark, size * size);
}

int applyBestQrSymbolMask(QrSymbolGrid& grid, int size, int level, int requestedMask) {
  const size_t cells = static_cast<size_t>(size * size);
  std::vector<uint8_t> maskTable(cells, 0);
  QrSymbolScoringGrid scoring(cells);
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const size_t i = static_cast<size_t>(r * size + c);
      if (!(grid[i] & kQrSymbolFunctionMask))
        for (int p = 0; p < 8; ++p) maskTable[i] |= static_cast<uint8_t>(qrMaskCondition(p, r, c) << p);
      scoring[i] = maskTable[i] ^ ((grid[i] & 1) ? 0xFF : 0x00);
    }
  // A requested mask makes the scores irrelevant.
  const bool requested = requestedMask >= 1 && requestedMask <= 8;
  int best = requested ? requestedMask - 1 : 0, bestScore = 0;
  for (int p = 0; p < 8 && !requested; ++p) {
    placeQrSymbolFormatForScoring(scoring, size, level, p);
    const int score = scoreQrSymbolMask(scoring, size, p);
    if (p == 0 || score < bestScore) {
      best = p;
      bestScore = score;
    }
  }
  for (size_t i = 0; i < cells; ++i)
    if ((maskTable[i] >> best) & 1) grid[i] ^= 1;
  return best;
}

}  // namespace qb::barcode

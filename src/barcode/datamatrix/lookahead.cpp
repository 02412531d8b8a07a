// The encodation look-ahead of ISO/IEC 16022 Annex P, with the counts kept in
// single precision and every comparison made with a small tolerance, so that
// the choice does not depend on how a compiler rounds the thirds.

#include <array>
#include <cmath>

#include "barcode/datamatrix/encodation.h"

namespace qb::barcode {
namespace {

constexpr double kTolerance = 1e-7;
const double kMargin = static_cast<float>(1.0 / 24.0);

enum Slot { kAscii, kC40, kText, kX12, kEdifact, kB256, kSlots };
using Counts = std::array<float, kSlots>;

bool lessThan(double u, double w) { return u - w < -kTolerance; }
bool atMost(double u, double w) { return u - w <= kTolerance; }

void add(float& count, double increment) {
  count = static_cast<float>(static_cast<double>(count) + increment);
}
void roundToWhole(float& count) { count = static_cast<float>(std::floor(static_cast<double>(count) + 0.5)); }

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool isUpper(uint8_t c) { return c >= 'A' && c <= 'Z'; }
bool isLower(uint8_t c) { return c >= 'a' && c <= 'z'; }
bool isX12Special(uint8_t c) { return c == '\r' || c == '*' || c == '>'; }
bool isX12(uint8_t c) { return isX12Special(c) || c == ' ' || isDigit(c) || isUpper(c); }

Slot slotOf(DmEncodation e) { return static_cast<Slot>(static_cast<int>(e) - 1); }
DmEncodation encodationOf(int slot) { return static_cast<DmEncodation>(slot + 1); }

Counts startCounts(DmEncodation inForce) {
  if (inForce == DmEncodation::Ascii) return {0, 1, 1, 1, 1, 1.25f};
  Counts counts{1, 2, 2, 2, 2, 2.25f};
  counts[slotOf(inForce)] = 0;
  return counts;
}

void addByte(Counts& n, uint8_t c, bool gs1) {
  const bool separator = gs1 && c == '[';
  if (isDigit(c)) {
    add(n[kAscii], 0.5);
  } else {
    roundToWhole(n[kAscii]);
    add(n[kAscii], c > 127 ? 2.0 : 1.0);
  }
  const bool c40Basic = c == ' ' || isDigit(c) || isUpper(c);
  add(n[kC40], c40Basic ? 2.0 / 3.0 : c > 127 ? 8.0 / 3.0 : 4.0 / 3.0);
  const bool textBasic = c == ' ' || isDigit(c) || isLower(c);
  add(n[kText], textBasic ? 2.0 / 3.0 : c > 127 ? 8.0 / 3.0 : 4.0 / 3.0);
  add(n[kX12], isX12(c) ? 2.0 / 3.0 : c > 127 ? 13.0 / 3.0 : 10.0 / 3.0);
  add(n[kEdifact], (c >= 32 && c <= 94) ? 3.0 / 4.0 : c > 127 ? 17.0 : 13.0);
  if (separator) add(n[kEdifact], 13.0);
  add(n[kB256], separator ? 4.0 : 1.0);
}

// At the end of the data: the cheapest whole count, C40 first, ASCII last.
DmEncodation endOfDataChoice(Counts n) {
  for (float& count : n) roundToWhole(count);
  int best = kC40;
  for (int slot : {kX12, kText, kEdifact, kB256})
    if (lessThan(n[slot], n[best] - kMargin)) best = slot;
  if (atMost(n[kAscii], n[best] + kMargin)) best = kAscii;
  return encodationOf(best);
}

// count + 1 below every other listed count less the margin.
bool clearlyBelowOthers(const Counts& n, int slot, std::initializer_list<int> others) {
  for (int other : others)
    if (!lessThan(n[slot] + 1.0, n[other] - kMargin)) return false;
  return true;
}

bool x12SpecialAhead(std::string_view data, size_t from) {
  for (size_t i = from; i < data.size(); ++i) {
    const auto c = static_cast<uint8_t>(data[i]);
    if (!isX12(c)) return false;
    if (isX12Special(c)) return true;
  }
  return false;
}

// The rules after at least four characters; a later rule that holds wins.
int decideAfter(const Counts& n, std::string_view data, size_t i) {
  int result = -1;
  if (clearlyBelowOthers(n, kC40, {kAscii, kB256, kEdifact, kText})) {
    if (lessThan(n[kC40], n[kX12] - kMargin))
      result = kC40;
    else if (atMost(n[kC40], n[kX12] + kMargin))
      result = x12SpecialAhead(data, i) ? kX12 : kC40;
  }
  if (clearlyBelowOthers(n, kX12, {kAscii, kB256, kEdifact, kText, kC40})) result = kX12;
  if (clearlyBelowOthers(n, kText, {kAscii, kB256, kEdifact, kX12, kC40})) result = kText;
  if (clearlyBelowOthers(n, kEdifact, {kAscii, kB256, kText, kX12, kC40})) result = kEdifact;
  if (atMost(n[kB256] + 1.0, n[kAscii] + kMargin) ||
      clearlyBelowOthers(n, kB256, {kEdifact, kText, kX12, kC40}))
    result = kB256;
  bool asciiCheapest = true;
  for (int other : {kB256, kEdifact, kText, kX12, kC40})
    asciiCheapest = asciiCheapest && atMost(n[kAscii] + 1.0, n[other] + kMargin);
  if (asciiCheapest) result = kAscii;
  return result;
}

}  // namespace

DmEncodation chooseDataMatrixEncodation(std::string_view data, size_t position, DmEncodation inForce,
                                        bool gs1) {
  Counts counts = startCounts(inForce);
  for (size_t i = position;; ++i) {
    if (i >= data.size()) return endOfDataChoice(counts);
    addByte(counts, static_cast<uint8_t>(data[i]), gs1);
    if (i > position + 3) {
      const int result = decideAfter(counts, data, i);
      if (result >= 0) return encodationOf(result);
    }
  }
}

}  // namespace qb::barcode

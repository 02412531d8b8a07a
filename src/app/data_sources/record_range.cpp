#include "app/data_sources/record_range.h"

#include <cmath>

#include "platform/numbers.h"

namespace qb::app {
namespace {

constexpr double kTolerance = 1e-7;

bool belowOne(double value) { return value - 1 < -kTolerance; }

}  // namespace

double recordNumber(std::string_view text) { return platform::leadingNumber(text); }

std::string recordNumberText(double value) { return platform::formatG(value, 15); }

RangeCheck checkRange(std::string_view start, std::string_view end, std::int32_t recordCount) {
  if (recordCount == 0) return {0.0, false};
  const double first = recordNumber(start);
  const double last = recordNumber(end);
  if (last - first < -kTolerance) return {std::nullopt, true};
  return {last - first + 1, false};
}

std::optional<std::string> startAfterLeaving(std::string_view start) {
  if (belowOne(recordNumber(start))) return std::string("1");
  return std::nullopt;
}

std::optional<std::string> endAfterLeaving(std::string_view end, std::int32_t bound) {
  const double last = recordNumber(end);
  if (last - bound > kTolerance || last <= kTolerance) return recordNumberText(bound);
  return std::nullopt;
}

std::string startAfterStep(std::string_view start, bool up) {
  const double stepped = recordNumber(start) + (up ? 1 : -1);
  return belowOne(stepped) ? std::string("1") : recordNumberText(stepped);
}

std::string endAfterStep(std::string_view end, bool up, std::int32_t bound) {
  const double stepped = recordNumber(end) + (up ? 1 : -1);
  if (stepped - bound > kTolerance || std::fabs(stepped) <= kTolerance) return recordNumberText(bound);
  return recordNumberText(stepped);
}

std::int32_t endBound(std::int32_t recordCount, std::int32_t* recordTotal) {
  if (!recordTotal) return recordCount;
  if (*recordTotal == 0) *recordTotal = recordCount;
  return *recordTotal;
}

}  // namespace qb::app

#include "data/db/sheet_grid.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "data/db/packed_values.h"

namespace qb::data::db {

bool SheetGrid::set(std::size_t row, std::size_t column, const DbValue& value) {
  if (row >= kSheetRowLimit || column >= kSheetColumnLimit ||
      places_.size() >= std::numeric_limits<std::uint32_t>::max() ||
      values_.size() + packedSize(value) > std::numeric_limits<std::uint32_t>::max())
    return false;
  const Place place{static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(column),
                    static_cast<std::uint32_t>(values_.size())};
  if (!places_.empty()) {
    const Place& last = places_.back();
    inPlaceOrder_ = inPlaceOrder_ && std::pair(last.row, last.column) < std::pair(place.row, place.column);
  }
  places_.push_back(place);
  appendPackedValue(values_, value);
  return true;
}

SheetCell SheetGrid::cell(std::size_t index) const {
  const Place& place = places_[index];
  std::size_t at = place.at;
  return SheetCell{place.row, place.column, unpackValue(values_, at)};
}

std::optional<std::vector<std::uint32_t>> SheetGrid::placeOrder() const {
  if (inPlaceOrder_) return std::nullopt;
  std::vector<std::uint32_t> order(places_.size());
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  const auto placeOf = [&](std::uint32_t i) { return std::pair(places_[i].row, places_[i].column); };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return placeOf(a) < placeOf(b); });
  // Of the cells at one place, the one read last.
  std::vector<std::uint32_t> kept;
  kept.reserve(order.size());
  for (const std::uint32_t i : order) {
    if (!kept.empty() && placeOf(kept.back()) == placeOf(i))
      kept.back() = i;
    else
      kept.push_back(i);
  }
  return kept;
}

}  // namespace qb::data::db

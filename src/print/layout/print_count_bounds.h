#pragma once
// The counts a label's print settings hold and the most each may be: what
// the print settings window lets a user type into its boxes, and what a
// label file from anywhere is held to before anything is printed. A label
// that claims more (a thousand million labels of a thousand million copies)
// would print without end.

#include <cstdint>
#include <optional>
#include <string>

#include "document/label_settings.h"

namespace qb::print {

// The count boxes of the print settings window, in the order of the rows.
enum class CountBox { LabelQuantity, CopiesPerLabel, Columns, Rows, StartPosition };

struct CountBound {
  CountBox box;         // the print settings window's box for the count
  const char* caption;  // what the window calls it (UTF-8)
  std::int32_t most;
  // The count as the settings hold it.
  std::int32_t (*held)(const document::LabelSettings& settings);
  // Whether the run uses the count (a bound label takes its records' count,
  // a quantity field its totals, a fitted layout its own rows and columns).
  bool (*used)(const document::LabelSettings& settings, bool dataBound);
};

// The bound of the window's box.
const CountBound& countBound(CountBox box);

// The most labels one job may print, copies included: a larger total is an
// invalid quantity, whichever counts or records make it.
inline constexpr std::int64_t kMostLabelsPerJob = 9999999;

// Why the settings cannot be printed (GBK, the message shown): the first
// count the run uses that is beyond its bound; nothing when they all keep
// to them. `dataBound`: the label's objects read data sources.
std::optional<std::string> countBeyondBounds(const document::LabelSettings& settings, bool dataBound);

}  // namespace qb::print

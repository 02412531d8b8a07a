/*
 * Turns the settings' undo depth text into a snapshot count, each overload supplying the next
 * one's input.
 */
#include "file/undo_capacity.h"

#include "platform/numbers.h"

namespace qb::file {

std::int32_t historyCapacityFromDepth(std::string_view depthText) {
  // Depth "10" gives 11; text without a leading number gives 1, the current state alone.
  return platform::truncToInt(platform::leadingNumber(depthText) + 1.0);
}

std::int32_t configuredHistoryCapacity(const platform::ProfileFile& settings) {
  return historyCapacityFromDepth(platform::settingText(platform::setting::kUndoDepth, settings));
}

std::int32_t configuredHistoryCapacity() { return configuredHistoryCapacity(platform::settingsFile()); }

}  // namespace qb::file

#pragma once
// The history capacity from the settings: `[Undo] once` of the settings
// file holds the undo depth as typed; the capacity is that number plus one,
// the current state included.

#include <cstdint>
#include <string_view>

#include "platform/settings_table.h"

namespace qb::file {

inline constexpr std::int32_t kDefaultHistoryCapacity = 11;

// The depth text read as a number (its leading number, 0 when none), plus
// one, truncated toward zero.
std::int32_t historyCapacityFromDepth(std::string_view depthText);

// The capacity `[Undo] once` of `settings` gives, "10" when it is missing.
std::int32_t configuredHistoryCapacity(const platform::ProfileFile& settings);
// The same for the program's settings file.
std::int32_t configuredHistoryCapacity();

}  // namespace qb::file

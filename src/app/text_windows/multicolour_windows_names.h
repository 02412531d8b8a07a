#pragma once
// The control names of the multicolour windows, declared once in
// multicolour_windows_controls.inc: the windows build each control under
// multicolour_windows::<name>.
#include <string>

namespace qb::app::multicolour_windows {
#define QB_CONTROL_TABLE "app/text_windows/multicolour_windows_controls.inc"
#include "platform/ui/control_name_table.inc"

// The colour box `n` and the code's pattern radio `n` (from 1).
inline std::string colourBoxName(int n) { return "颜色框" + std::to_string(n); }
inline std::string patternRadioName(int n) { return "单选框" + std::to_string(n); }
}  // namespace qb::app::multicolour_windows

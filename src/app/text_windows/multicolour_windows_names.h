#pragma once
// The control names of the multicolour windows, declared once below: the
// windows build each control under multicolour_windows::<name>.
#include <span>

#include "platform/ui/control_names.h"

namespace qb::app::multicolour_windows {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  /* Both windows. */ \
  QB_CONTROL(颜色组_个数) \
  QB_CONTROL(颜色组_随机) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(排列方式_单选框1) \
  QB_CONTROL(排列方式_单选框2) \
  QB_CONTROL(排列方式_单选框3) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  /* Texts and barcode characters. */ \
  QB_CONTROL(分组框2) \
  QB_CONTROL(颜色范围_单选框1) \
  QB_CONTROL(颜色范围_单选框2) \
  QB_CONTROL(颜色范围_编辑框) \
  /* Codes. */ \
  QB_CONTROL(外形框1) \
  QB_CONTROL(外形框2) \
  QB_CONTROL(外形框3) \
  QB_CONTROL(外形框4) \
  QB_CONTROL(外形框5)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS

}  // namespace qb::app::multicolour_windows

// The numbered controls of the two windows, declared apart from their table:
// the colour boxes 颜色框1 to 颜色框20 and the code window's pattern radios
// 单选框1 to 单选框8.
namespace qb::app::multicolour_numbered {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(颜色框1) \
  QB_CONTROL(颜色框2) \
  QB_CONTROL(颜色框3) \
  QB_CONTROL(颜色框4) \
  QB_CONTROL(颜色框5) \
  QB_CONTROL(颜色框6) \
  QB_CONTROL(颜色框7) \
  QB_CONTROL(颜色框8) \
  QB_CONTROL(颜色框9) \
  QB_CONTROL(颜色框10) \
  QB_CONTROL(颜色框11) \
  QB_CONTROL(颜色框12) \
  QB_CONTROL(颜色框13) \
  QB_CONTROL(颜色框14) \
  QB_CONTROL(颜色框15) \
  QB_CONTROL(颜色框16) \
  QB_CONTROL(颜色框17) \
  QB_CONTROL(颜色框18) \
  QB_CONTROL(颜色框19) \
  QB_CONTROL(颜色框20) \
  QB_CONTROL(单选框1) \
  QB_CONTROL(单选框2) \
  QB_CONTROL(单选框3) \
  QB_CONTROL(单选框4) \
  QB_CONTROL(单选框5) \
  QB_CONTROL(单选框6) \
  QB_CONTROL(单选框7) \
  QB_CONTROL(单选框8)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
inline constexpr std::span<const platform::ControlName> kColourBoxes{kControlNames, 20};
inline constexpr std::span<const platform::ControlName> kPatternRadios{kControlNames + 20, 8};
}  // namespace qb::app::multicolour_numbered

namespace qb::app::multicolour_windows {
// The colour box `n` and the code's pattern radio `n` (from 1).
inline platform::ControlName colourBoxName(int n) {
  return multicolour_numbered::kColourBoxes[size_t(n - 1)];
}
inline platform::ControlName patternRadioName(int n) {
  return multicolour_numbered::kPatternRadios[size_t(n - 1)];
}
}  // namespace qb::app::multicolour_windows

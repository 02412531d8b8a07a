#pragma once
// The control names of the multicolour windows, declared once below: the
// windows build each control under multicolour_windows::<name>.
#include <string>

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

// The colour box `n` and the code's pattern radio `n` (from 1).
inline std::string colourBoxName(int n) { return "颜色框" + std::to_string(n); }
inline std::string patternRadioName(int n) { return "单选框" + std::to_string(n); }
}  // namespace qb::app::multicolour_windows

#pragma once
// The control names of the window 附加字符设置, declared once below: the window
// builds each control under affix_window::<name> and its handlers reach it by
// the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::affix_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分组框5) \
  QB_CONTROL(标签209) \
  QB_CONTROL(首部文字框) \
  QB_CONTROL(标签208) \
  QB_CONTROL(尾部文字框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::affix_window

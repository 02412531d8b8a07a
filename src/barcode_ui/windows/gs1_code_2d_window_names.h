#pragma once
// The control names of the window GS1应用标识符设置, declared once below: the window
// builds each control under gs1_code_2d_window::<name> and its handlers reach
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::gs1_code_2d_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(透明标签5) \
  QB_CONTROL(透明标签6) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::gs1_code_2d_window

#pragma once
// The control names of the window 打印页码设置, declared once below: the window
// builds each control under page_range_window::<name> and reaches it by the
// same constant.

#include "platform/ui/control_names.h"

namespace qb::app::page_range_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(单选框1) \
  QB_CONTROL(单选框2) \
  QB_CONTROL(单选框3) \
  QB_CONTROL(编辑框1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::page_range_window

#pragma once
// The control names of the window 字符分段设置, declared once below: the window
// builds each control under grouping_window::<name> and its handlers reach it
// by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::grouping_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分段符号编辑框) \
  QB_CONTROL(分段规则编辑框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::grouping_window

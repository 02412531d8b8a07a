#pragma once
// The control names of the help window, declared once below: the code builds
// each control under help_window::<name> and reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::help_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(帮助浏览框) \
  QB_CONTROL(目录按钮) \
  QB_CONTROL(后退按钮) \
  QB_CONTROL(关闭按钮)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::help_window

#pragma once
// The control names of the print progress window, declared once below: the
// window builds each control under print_progress_window::<name> and reaches it
// by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::print_progress_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(终止打印按钮) \
  QB_CONTROL(页号标签) \
  QB_CONTROL(份数标签)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::print_progress_window

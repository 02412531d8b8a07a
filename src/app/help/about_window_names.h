#pragma once
// The control names of the window 关于 Quilbar, declared once below: the code
// builds each control under about_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::about_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(版本标签) \
  QB_CONTROL(超级链接框2) \
  QB_CONTROL(超级链接框4) \
  QB_CONTROL(超级按钮4)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::about_window

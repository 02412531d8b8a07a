#pragma once
// The control names of the setup's full-screen frame, declared once below: the
// code builds each control under setup_frame::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::installer::setup_frame {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(背景标签) \
  QB_CONTROL(宣传板图片框)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::installer::setup_frame

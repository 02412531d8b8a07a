#pragma once
// The control names of the start window, declared once below: the window builds
// each under start_window::<name>, so that a misspelt name does not compile.

#include "platform/ui/control_names.h"

namespace qb::app::start_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(版本标签) \
  QB_CONTROL(著作权标签) \
  QB_CONTROL(版权文字)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::start_window

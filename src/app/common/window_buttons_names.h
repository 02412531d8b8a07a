#pragma once
// The names of the three buttons windowButtons() puts at the foot of a
// window, declared once below; each window that has the row lists them in
// its own table too, under the same names.

#include "platform/ui/control_names.h"

namespace qb::app::window_buttons {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::window_buttons

#pragma once
// The control names of the help window, declared once in
// help_window_controls.inc: the code builds each control under
// help_window::<name> and reaches it by the same constant.

namespace qb::app::help_window {
#define QB_CONTROL_TABLE "app/help/help_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::help_window

#pragma once
// The control names of the window 条码批量编制, declared once in
// batch_window_controls.inc: the window builds each control under
// batch_window::<name> and reaches it by the same constant.

namespace qb::app::batch_window {
#define QB_CONTROL_TABLE "app/batch/batch_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::batch_window

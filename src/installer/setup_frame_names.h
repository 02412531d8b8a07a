#pragma once
// The control names of the setup's full-screen frame, declared once in
// setup_frame_controls.inc: the code builds each control under
// setup_frame::<name> and reaches it by the same constant.

namespace qb::installer::setup_frame {
#define QB_CONTROL_TABLE "installer/setup_frame_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::installer::setup_frame

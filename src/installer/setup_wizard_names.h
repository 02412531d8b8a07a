#pragma once
// The control names of the window 安装向导, declared once in
// setup_wizard_controls.inc: the code builds each control under
// setup_wizard::<name> and reaches it by the same constant.

namespace qb::installer::setup_wizard {
#define QB_CONTROL_TABLE "installer/setup_wizard_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::installer::setup_wizard

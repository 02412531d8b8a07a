#pragma once
// The control names of the template page of the main window's panel, declared
// once in template_panel_controls.inc: the code builds each control under
// template_panel::<name> and reaches it by the same constant.

namespace qb::app::template_panel {
#define QB_CONTROL_TABLE "app/templates/template_panel_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::template_panel

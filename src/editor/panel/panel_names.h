#pragma once
// The names of the property panel's controls, declared once in
// panel_control_table.inc: the page tables build each control under
// panel::<name> and the handlers reach it by the same constant, so that a
// misspelt name does not compile. The groups of controls that several pages
// repeat under their own names (content, serial, rotation, pen and fill) are
// tables of these constants beside the pages that build them.

namespace qb::editor::panel {
#define QB_CONTROL_TABLE "editor/panel/panel_control_table.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::editor::panel

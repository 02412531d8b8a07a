#pragma once
// The names of the property panel's controls, declared once in
// panel_control_table.inc: the page tables build each control under
// panel::<name> and the handlers reach it by the same constant, so that a
// misspelt name does not compile. The groups of controls that several pages
// repeat under their own names (content, serial, rotation, pen and fill) are
// tables of these constants beside the pages that build them.
#include <span>

namespace qb::editor {

namespace panel {
#define QB_CONTROL(name) inline constexpr char name[] = #name;
#include "editor/panel/panel_control_table.inc"
#undef QB_CONTROL
}  // namespace panel

// Every declared name, in the order of the table.
inline constexpr const char* kPanelControlNames[] = {
#define QB_CONTROL(name) panel::name,
#include "editor/panel/panel_control_table.inc"
#undef QB_CONTROL
};

inline std::span<const char* const> panelControlNames() { return kPanelControlNames; }

}  // namespace qb::editor

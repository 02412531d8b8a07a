#pragma once
// The control names of the small windows of small_dialogs.cpp, each
// declared once in its table: the window builds each control under
// <window>::<name>, so that a misspelt name does not compile, and the tests
// check each table against the window.

namespace qb::app::input_box_window {
#define QB_CONTROL_TABLE "app/common/input_box_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::input_box_window

namespace qb::app::notice_window {
#define QB_CONTROL_TABLE "app/common/notice_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::notice_window

namespace qb::app::label_tip_window {
#define QB_CONTROL_TABLE "app/common/label_tip_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::label_tip_window

namespace qb::app::layer_alias_window {
#define QB_CONTROL_TABLE "app/common/layer_alias_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::layer_alias_window

#pragma once
// The control names of the window 标签属性, declared once in
// label_properties_window_controls.inc: the window builds each control
// under label_properties_window::<name> and reaches it by the same constant.

namespace qb::newlabel::label_properties_window {
#define QB_CONTROL_TABLE "newlabel/label_properties_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::newlabel::label_properties_window

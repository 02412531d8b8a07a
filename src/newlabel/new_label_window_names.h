#pragma once
// The control names of the window 新建标签, declared once in
// new_label_window_controls.inc: the window and its pages build each
// control under new_label_window::<name> and reach it by the same constant.

namespace qb::newlabel::new_label_window {
#define QB_CONTROL_TABLE "newlabel/new_label_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::newlabel::new_label_window

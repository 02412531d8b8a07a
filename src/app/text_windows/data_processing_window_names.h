#pragma once
// The control names of the window 数据特殊处理, declared once in
// data_processing_window_controls.inc: the window builds each control under
// data_processing_window::<name> and its handlers reach it by the same constant.

namespace qb::app::data_processing_window {
#define QB_CONTROL_TABLE "app/text_windows/data_processing_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::data_processing_window

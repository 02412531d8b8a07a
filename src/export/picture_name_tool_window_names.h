#pragma once
// The control names of the window 图片文件名整理工具, declared once in
// picture_name_tool_window_controls.inc: the window builds each control under
// picture_name_tool_window::<name> and reaches it by the same constant.

namespace qb::exporting::picture_name_tool_window {
#define QB_CONTROL_TABLE "export/picture_name_tool_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::exporting::picture_name_tool_window

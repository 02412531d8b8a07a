#pragma once
// The control names of the window 批量导出条码图片, declared once in
// batch_export_window_controls.inc: the window builds each control under
// batch_export_window::<name> and reaches it by the same constant.

namespace qb::exporting::batch_export_window {
#define QB_CONTROL_TABLE "export/batch_export_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::exporting::batch_export_window

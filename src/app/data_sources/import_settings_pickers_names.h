#pragma once
// The control names of the windows 导入文本设置: and 导入Access设置:, declared once in
// import_settings_pickers_controls.inc: the code builds each control under
// import_settings_pickers::<name> and reaches it by the same constant.

namespace qb::app::import_settings_pickers {
#define QB_CONTROL_TABLE "app/data_sources/import_settings_pickers_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::import_settings_pickers

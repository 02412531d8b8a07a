#pragma once
// The control names of the window of Access databases, declared once in
// data_source_window_access_controls.inc: the code builds each control under
// data_source_window_access::<name> and reaches it by the same constant.

namespace qb::app::data_source_window_access {
#define QB_CONTROL_TABLE "app/data_sources/data_source_window_access_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::data_source_window_access

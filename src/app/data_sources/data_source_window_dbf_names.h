#pragma once
// The control names of the window of DBF databases, declared once in
// data_source_window_dbf_controls.inc: the code builds each control under
// data_source_window_dbf::<name> and reaches it by the same constant.

namespace qb::app::data_source_window_dbf {
#define QB_CONTROL_TABLE "app/data_sources/data_source_window_dbf_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::data_source_window_dbf

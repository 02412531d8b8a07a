#pragma once
// The control names of the window 数据源窗口_Sqlite 数据库, declared once in
// data_source_window_sqlite_controls.inc: the code builds each control under
// data_source_window_sqlite::<name> and reaches it by the same constant.

namespace qb::app::data_source_window_sqlite {
#define QB_CONTROL_TABLE "app/data_sources/data_source_window_sqlite_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::data_source_window_sqlite

#pragma once
// The control names of the window 数据源窗口_Sqlite 数据库, declared once below: the
// code builds each control under data_source_window_sqlite::<name> and reaches
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_sqlite {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(Sqlite状态条) \
  QB_CONTROL(Sqlite超级框) \
  QB_CONTROL(开始Sqlite) \
  QB_CONTROL(结束Sqlite) \
  QB_CONTROL(全部单选框Sqlite) \
  QB_CONTROL(范围单选框Sqlite) \
  QB_CONTROL(sql单选框1) \
  QB_CONTROL(sql编辑框) \
  QB_CONTROL(Sqlite按钮) \
  QB_CONTROL(标签1) \
  QB_CONTROL(Sqlite选择文件) \
  QB_CONTROL(连接)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_sqlite

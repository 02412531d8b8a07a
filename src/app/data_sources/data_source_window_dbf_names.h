#pragma once
// The control names of the window of DBF databases, declared once below: the
// code builds each control under data_source_window_dbf::<name> and reaches it
// by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_dbf {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签4) \
  QB_CONTROL(dbf按钮1) \
  QB_CONTROL(连接驱动组合框) \
  QB_CONTROL(标签3) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(字段列表框) \
  QB_CONTROL(dbf超级框) \
  QB_CONTROL(开始dbf) \
  QB_CONTROL(结束dbf) \
  QB_CONTROL(全部单选框dbf) \
  QB_CONTROL(范围单选框dbf) \
  QB_CONTROL(sql单选框_dbf) \
  QB_CONTROL(dbf_sql语句编辑框) \
  QB_CONTROL(dbf_sql按钮) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(dbf状态条)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_dbf

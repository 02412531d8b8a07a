#pragma once
// The control names of the window 数据源窗口_SQL Server 数据库, declared once below:
// the code builds each control under data_source_window_sqlserver::<name> and
// reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_sqlserver {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(my状态条1) \
  QB_CONTROL(SQLsever超级框) \
  QB_CONTROL(开始sql) \
  QB_CONTROL(结束sql) \
  QB_CONTROL(全部单选框sql) \
  QB_CONTROL(范围单选框sql) \
  QB_CONTROL(sql单选框1) \
  QB_CONTROL(sql编辑框) \
  QB_CONTROL(sqlserver按钮) \
  QB_CONTROL(标签1) \
  QB_CONTROL(服务器地址编辑框) \
  QB_CONTROL(标签4) \
  QB_CONTROL(数据库编辑框) \
  QB_CONTROL(标签3) \
  QB_CONTROL(用户名编辑框) \
  QB_CONTROL(标签2) \
  QB_CONTROL(密码编辑框) \
  QB_CONTROL(连接) \
  QB_CONTROL(用户表单选框) \
  QB_CONTROL(所有表单选框)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_sqlserver

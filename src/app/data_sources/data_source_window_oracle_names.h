#pragma once
// The control names of the window 数据源窗口_Oracle 数据库, declared once below: the
// code builds each control under data_source_window_oracle::<name> and reaches
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_oracle {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(oracle状态条) \
  QB_CONTROL(Oracle超级框) \
  QB_CONTROL(Oracle表名列表框) \
  QB_CONTROL(Oracle字段名列表框) \
  QB_CONTROL(Oracle开始纪录) \
  QB_CONTROL(Oracle结束纪录) \
  QB_CONTROL(Oracle全部单选框) \
  QB_CONTROL(Oracle范围单选框) \
  QB_CONTROL(Oracle_sql单选框) \
  QB_CONTROL(Oracle_sql语句编辑框) \
  QB_CONTROL(Oracle按钮) \
  QB_CONTROL(Oracle数量标签) \
  QB_CONTROL(标签1) \
  QB_CONTROL(oracle服务器地址编辑框) \
  QB_CONTROL(标签4) \
  QB_CONTROL(oracle数据库编辑框) \
  QB_CONTROL(标签3) \
  QB_CONTROL(oracle用户名编辑框) \
  QB_CONTROL(标签2) \
  QB_CONTROL(oracle密码编辑框) \
  QB_CONTROL(oracle连接) \
  QB_CONTROL(版本组合框) \
  QB_CONTROL(标签5)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_oracle

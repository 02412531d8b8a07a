#pragma once
// The control names of the window 数据源窗口_DB2 数据库, declared once below: the code
// builds each control under data_source_window_db2::<name> and reaches it by
// the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_db2 {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(db2状态条) \
  QB_CONTROL(DB2超级框) \
  QB_CONTROL(开始DB2) \
  QB_CONTROL(结束DB2) \
  QB_CONTROL(全部单选框DB2) \
  QB_CONTROL(范围单选框DB2) \
  QB_CONTROL(sql单选框1) \
  QB_CONTROL(sql编辑框) \
  QB_CONTROL(DB2执行sql按钮) \
  QB_CONTROL(标签1) \
  QB_CONTROL(服务器地址编辑框) \
  QB_CONTROL(标签5) \
  QB_CONTROL(端口编辑框) \
  QB_CONTROL(标签8) \
  QB_CONTROL(协议编辑框) \
  QB_CONTROL(标签4) \
  QB_CONTROL(数据库编辑框) \
  QB_CONTROL(标签3) \
  QB_CONTROL(用户名编辑框) \
  QB_CONTROL(标签2) \
  QB_CONTROL(密码编辑框) \
  QB_CONTROL(DB2连接按钮)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_db2

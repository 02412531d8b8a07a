#pragma once
// The control names of the window of Excel files, declared once below: the code
// builds each control under data_source_window_excel::<name> and reaches it by
// the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_excel {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(文件名编辑框) \
  QB_CONTROL(excel按钮1) \
  QB_CONTROL(表单序号编辑框2) \
  QB_CONTROL(标签2) \
  QB_CONTROL(标签1) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(字段名列表框) \
  QB_CONTROL(刷新按钮) \
  QB_CONTROL(excel超级框) \
  QB_CONTROL(excel开始) \
  QB_CONTROL(excel结束) \
  QB_CONTROL(excel全部单选框) \
  QB_CONTROL(excel范围单选框) \
  QB_CONTROL(excel_sql单选框) \
  QB_CONTROL(excel_sql编辑框) \
  QB_CONTROL(excel按钮) \
  QB_CONTROL(分组框4) \
  QB_CONTROL(excel状态条) \
  QB_CONTROL(标签3) \
  QB_CONTROL(超级链接框1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_excel

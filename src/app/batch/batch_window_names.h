#pragma once
// The control names of the window 条码批量编制, declared once below: the window
// builds each control under batch_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::batch_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签2) \
  QB_CONTROL(类型组合框) \
  QB_CONTROL(条码数字) \
  QB_CONTROL(条码校验码) \
  QB_CONTROL(启用自校验选择框) \
  QB_CONTROL(算法外形框) \
  QB_CONTROL(MOD标签) \
  QB_CONTROL(MOD组合框) \
  QB_CONTROL(分组框4) \
  QB_CONTROL(递增单选框) \
  QB_CONTROL(递减单选框) \
  QB_CONTROL(复制单选框) \
  QB_CONTROL(增减量框) \
  QB_CONTROL(单条复制框) \
  QB_CONTROL(是否阈值选择框) \
  QB_CONTROL(阈值框) \
  QB_CONTROL(保持长度选择框) \
  QB_CONTROL(打乱选择框) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(首部文字框) \
  QB_CONTROL(尾部文字框) \
  QB_CONTROL(分段分组框) \
  QB_CONTROL(分段规则编辑框) \
  QB_CONTROL(分段符号编辑框) \
  QB_CONTROL(标签4) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(顶边标签2) \
  QB_CONTROL(数量编辑框) \
  QB_CONTROL(生成按钮) \
  QB_CONTROL(导入按钮) \
  QB_CONTROL(导出按钮) \
  QB_CONTROL(打开按钮) \
  QB_CONTROL(保存按钮) \
  QB_CONTROL(超级按钮4) \
  QB_CONTROL(超级按钮1) \
  QB_CONTROL(高级表格1) \
  QB_CONTROL(数量行标签) \
  QB_CONTROL(外形框2) \
  QB_CONTROL(加列按钮) \
  QB_CONTROL(删除列按钮) \
  QB_CONTROL(加行按钮) \
  QB_CONTROL(删除行按钮) \
  QB_CONTROL(清空按钮) \
  QB_CONTROL(右键) \
  QB_CONTROL(标签1) \
  QB_CONTROL(编辑框1) \
  QB_CONTROL(外形框3) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(标签5)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::batch_window

#pragma once
// The control names of the window 组合数据设置, declared once below: the window
// builds each control under combined_data_window::<name> and its handlers reach
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::editor::combined_data_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(单选框0_图形对象) \
  QB_CONTROL(单选框1_文本) \
  QB_CONTROL(单选框2_流水号) \
  QB_CONTROL(单选框3_数据库) \
  QB_CONTROL(单选框4_日期) \
  QB_CONTROL(单选框5_时间) \
  QB_CONTROL(单选框6_校验码) \
  QB_CONTROL(单选框7_控制符号) \
  QB_CONTROL(组合数据_选择夹) \
  QB_CONTROL(组合_控制符号组合框) \
  QB_CONTROL(提示标签) \
  QB_CONTROL(组合_校验码组合框) \
  QB_CONTROL(组合_时间样式组合框) \
  QB_CONTROL(组合_时间增减) \
  QB_CONTROL(组合_日期样式组合框) \
  QB_CONTROL(组合_日期增减) \
  QB_CONTROL(组合_数据源组合框) \
  QB_CONTROL(组合_字段组合框) \
  QB_CONTROL(组合_忽略空数据选择框) \
  QB_CONTROL(组合_转为流水选择框) \
  QB_CONTROL(组合_数据特殊处理选择框) \
  QB_CONTROL(组合_数据特殊处理按钮) \
  QB_CONTROL(转流水外形框) \
  QB_CONTROL(组合_转流水样式组合框) \
  QB_CONTROL(组合_转码表编辑框) \
  QB_CONTROL(组合_转递增单选框) \
  QB_CONTROL(标签3) \
  QB_CONTROL(标签4) \
  QB_CONTROL(组合_转递减单选框) \
  QB_CONTROL(标签6) \
  QB_CONTROL(组合_转增减量框) \
  QB_CONTROL(组合_起始号编辑框) \
  QB_CONTROL(组合_流水样式组合框) \
  QB_CONTROL(组合_码表编辑框) \
  QB_CONTROL(组合_递增单选框) \
  QB_CONTROL(组合_递减单选框) \
  QB_CONTROL(组合_增减量框) \
  QB_CONTROL(组合_阈值框) \
  QB_CONTROL(组合_阈值选择框) \
  QB_CONTROL(组合_打印后更新选择框) \
  QB_CONTROL(组合_内部流水选择框) \
  QB_CONTROL(组合_固定文本编辑框) \
  QB_CONTROL(提示标签1) \
  QB_CONTROL(组合_图层组合框) \
  QB_CONTROL(添加) \
  QB_CONTROL(编辑) \
  QB_CONTROL(组合数据工具条) \
  QB_CONTROL(组合树型框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::editor::combined_data_window

#pragma once
// The control names of the window 数据特殊处理, declared once below: the window
// builds each control under data_processing_window::<name> and its handlers
// reach it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_processing_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(单选框0_默认) \
  QB_CONTROL(单选框1_小数点) \
  QB_CONTROL(单选框2_左边) \
  QB_CONTROL(单选框3_小大写) \
  QB_CONTROL(单选框4_大小写) \
  QB_CONTROL(单选框5_大繁体) \
  QB_CONTROL(单选框6_小繁体) \
  QB_CONTROL(单选框7_金额繁) \
  QB_CONTROL(单选框8_金额简) \
  QB_CONTROL(单选框9_尾部空) \
  QB_CONTROL(单选框10_首尾空) \
  QB_CONTROL(单选框11_全部空) \
  QB_CONTROL(单选框12_右边) \
  QB_CONTROL(单选框13_中间) \
  QB_CONTROL(单选框14_日期) \
  QB_CONTROL(单选框15_时间) \
  QB_CONTROL(单选框16_替换) \
  QB_CONTROL(小数点位编辑框) \
  QB_CONTROL(千分位框) \
  QB_CONTROL(四舍五入框) \
  QB_CONTROL(左边长度编辑框) \
  QB_CONTROL(右边长度编辑框) \
  QB_CONTROL(中间长度编辑框1) \
  QB_CONTROL(中间长度编辑框2) \
  QB_CONTROL(日期样式组合框) \
  QB_CONTROL(时间样式组合框) \
  QB_CONTROL(替换字符1编辑框) \
  QB_CONTROL(替换字符2编辑框) \
  QB_CONTROL(示例标签) \
  QB_CONTROL(说明标签) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_processing_window

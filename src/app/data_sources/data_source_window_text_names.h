#pragma once
// The control names of the window 数据源窗口_文本文件(*.txt;*.csv), declared once below:
// the code builds each control under data_source_window_text::<name> and
// reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_text {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(文件名编辑框) \
  QB_CONTROL(txt按钮1) \
  QB_CONTROL(标签1) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(行单选框0) \
  QB_CONTROL(空格单选框1) \
  QB_CONTROL(斜杠单选框2) \
  QB_CONTROL(逗号单选框3) \
  QB_CONTROL(其他单选框4) \
  QB_CONTROL(特殊单选框5) \
  QB_CONTROL(TAB单选框) \
  QB_CONTROL(分割符编辑框) \
  QB_CONTROL(分段符编辑框) \
  QB_CONTROL(读入按钮1) \
  QB_CONTROL(读入按钮2) \
  QB_CONTROL(标签209) \
  QB_CONTROL(超级列表框1) \
  QB_CONTROL(开始txt) \
  QB_CONTROL(结束txt) \
  QB_CONTROL(全部单选框txt) \
  QB_CONTROL(范围单选框txt) \
  QB_CONTROL(分组框2)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_text

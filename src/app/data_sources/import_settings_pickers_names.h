#pragma once
// The control names of the windows 导入文本设置: and 导入Access设置:, declared once
// below: the code builds each control under import_settings_pickers::<name> and
// reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::import_settings_pickers {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(确认) \
  QB_CONTROL(分组框1) \
  /* The text window's separators. */ \
  QB_CONTROL(行单选框0) \
  QB_CONTROL(空格单选框1) \
  QB_CONTROL(斜杠单选框2) \
  QB_CONTROL(逗号单选框3) \
  QB_CONTROL(TAB单选框) \
  QB_CONTROL(其他单选框4) \
  QB_CONTROL(分割符编辑框) \
  /* The Access window's tables. */ \
  QB_CONTROL(选择列表框1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::import_settings_pickers

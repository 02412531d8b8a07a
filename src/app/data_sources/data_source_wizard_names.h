#pragma once
// The control names of the data-source wizard, declared once below: the code
// builds each control under data_source_wizard::<name> and reaches it by the
// same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_wizard {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(选择夹1) \
  QB_CONTROL(上一步) \
  QB_CONTROL(下一步) \
  QB_CONTROL(取消) \
  QB_CONTROL(外形框1) \
  /* The kind page. */ \
  QB_CONTROL(标签1) \
  QB_CONTROL(文本文件单选框) \
  QB_CONTROL(Excel单选框) \
  QB_CONTROL(Access单选框) \
  QB_CONTROL(MySQL单选框) \
  QB_CONTROL(SQLServer单选框) \
  QB_CONTROL(EDB单选框) \
  QB_CONTROL(DBF单选框) \
  QB_CONTROL(Oracle单选框) \
  QB_CONTROL(Sqlite单选框) \
  QB_CONTROL(DB2单选框) \
  QB_CONTROL(自定义单选框) \
  QB_CONTROL(标签4) \
  /* The binding page. */ \
  QB_CONTROL(标签6) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(字段列表框) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(图形列表框) \
  QB_CONTROL(内容预览编辑框)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_wizard

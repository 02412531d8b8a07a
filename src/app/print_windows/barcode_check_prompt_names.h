#pragma once
// The control names of the barcode check question, declared once below: the
// window builds each control under barcode_check_prompt::<name> and reaches it
// by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::barcode_check_prompt {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签1) \
  QB_CONTROL(静默选择框) \
  QB_CONTROL(修正按钮) \
  QB_CONTROL(跳过按钮) \
  QB_CONTROL(结束打印按钮) \
  QB_CONTROL(跳过按钮1) \
  QB_CONTROL(结束打印按钮1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::barcode_check_prompt

#pragma once
// The control names of the template page of the main window's panel, declared
// once below: the code builds each control under template_panel::<name> and
// reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::template_panel {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(打开模板按钮) \
  QB_CONTROL(保存当前标签为模板按钮) \
  QB_CONTROL(模板树型框) \
  QB_CONTROL(模板预览分组框) \
  QB_CONTROL(模板画板1) \
  QB_CONTROL(模板画板2)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::template_panel

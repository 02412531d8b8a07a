#pragma once
// The control names of the window 系统设置, declared once below: the window builds
// each control under settings_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::settings_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(高级选择夹1) \
  QB_CONTROL(设置滚动区) \
  QB_CONTROL(启动时不再显示) \
  QB_CONTROL(启动时不显示启动画面) \
  QB_CONTROL(启动时新版检查) \
  QB_CONTROL(自动备份) \
  QB_CONTROL(页面线选择框) \
  QB_CONTROL(清空剪切板选择框) \
  QB_CONTROL(连接后单选框1) \
  QB_CONTROL(连接后单选框2) \
  QB_CONTROL(连接后单选框3) \
  QB_CONTROL(图嵌入单选框) \
  QB_CONTROL(图链接单选框) \
  QB_CONTROL(真编辑单选框) \
  QB_CONTROL(假编辑单选框) \
  QB_CONTROL(毫米单选框) \
  QB_CONTROL(厘米单选框) \
  QB_CONTROL(辅助线单选框1) \
  QB_CONTROL(辅助线单选框2) \
  QB_CONTROL(辅助线单选框3) \
  QB_CONTROL(辅助线单选框4) \
  QB_CONTROL(辅助线色选择器) \
  QB_CONTROL(标尺颜色选择器) \
  QB_CONTROL(标尺光标选择器) \
  QB_CONTROL(环境颜色选择器) \
  QB_CONTROL(阴影颜色选择器) \
  QB_CONTROL(撤消次数编辑框) \
  QB_CONTROL(辅助线类型组合框) \
  QB_CONTROL(辅助线色选择器1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助) \
  QB_CONTROL(置默认值)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::settings_window

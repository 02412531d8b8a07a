#pragma once
// The control names of the window 标签属性, declared once below: the window builds
// each control under label_properties_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::newlabel::label_properties_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(高级选择夹1) \
  QB_CONTROL(作品名称编辑框) \
  QB_CONTROL(作品说明编辑框) \
  QB_CONTROL(标签打开时提示) \
  QB_CONTROL(创建时间标签) \
  QB_CONTROL(修改时间标签) \
  QB_CONTROL(作者编辑框) \
  QB_CONTROL(邮编编辑框) \
  QB_CONTROL(联系地址编辑框) \
  QB_CONTROL(电话编辑框) \
  QB_CONTROL(传真编辑框) \
  QB_CONTROL(邮件编辑框) \
  QB_CONTROL(主页编辑框) \
  QB_CONTROL(密码编辑框1) \
  QB_CONTROL(密码编辑框2) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::newlabel::label_properties_window

#pragma once
// The control names of the small windows of small_dialogs.cpp, each declared
// once below: the window builds each control under <window>::<name>, so that a
// misspelt name does not compile, and the tests check each table against the
// window.

#include "platform/ui/control_names.h"

namespace qb::app::input_box_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(说明标签) \
  QB_CONTROL(编辑框1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::input_box_window

namespace qb::app::notice_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签1) \
  QB_CONTROL(按钮1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::notice_window

namespace qb::app::label_tip_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(作品名称编辑框) \
  QB_CONTROL(作品说明编辑框) \
  QB_CONTROL(确认)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::label_tip_window

namespace qb::app::layer_alias_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(编辑框1) \
  QB_CONTROL(修改图层名按钮1) \
  QB_CONTROL(修改图层名取消1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::layer_alias_window

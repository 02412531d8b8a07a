#pragma once
// The names of the main window's controls that the editing reaches, declared
// once below: the main window builds each under these constants and the editing
// reaches it through the panel's controls by main_window::<name>, so that a
// misspelt name does not compile.

#include "platform/ui/control_names.h"

namespace qb::editor::main_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  /* The panel's tab control, and around the property pages: their tab */ \
  /* control, the size boxes above them, the picture path below them. */ \
  QB_CONTROL(总选择夹) \
  QB_CONTROL(选择夹2) \
  QB_CONTROL(属性_总底) \
  QB_CONTROL(属性_总宽框) \
  QB_CONTROL(属性_总高框) \
  QB_CONTROL(图片路径) \
  /* The position read-outs. */ \
  QB_CONTROL(状左边框) \
  QB_CONTROL(状顶边框) \
  /* The font toolbar. */ \
  QB_CONTROL(全局字体组合框) \
  QB_CONTROL(全局字号组合框) \
  QB_CONTROL(全局字型工具条)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::editor::main_window

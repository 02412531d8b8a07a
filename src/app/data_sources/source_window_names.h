#pragma once
// The control names of the parts the data-source windows share (the file box,
// the field group, the lists and groups of the database windows, the record
// range's count), declared once below: the code builds each control under
// source_window::<name> and reaches it by the same constant.
#include <string>

#include "platform/ui/control_names.h"

namespace qb::app::source_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  /* The file box of a database file. */ \
  QB_CONTROL(分组框1) \
  QB_CONTROL(文件名编辑框) \
  QB_CONTROL(标签2) \
  QB_CONTROL(密码编辑框) \
  QB_CONTROL(连接按钮) \
  /* The field list's buttons. */ \
  QB_CONTROL(全选按钮) \
  QB_CONTROL(反选按钮) \
  QB_CONTROL(取消选按钮) \
  /* The record range's count. */ \
  QB_CONTROL(数量标签) \
  /* The database windows' groups and lists. */ \
  QB_CONTROL(分组框2) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(分组框4) \
  QB_CONTROL(说明标签) \
  QB_CONTROL(表名列表框) \
  QB_CONTROL(字段名列表框) \
  /* The window buttons. */ \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS

// The spinners beside a record box of the range are named after the box.
inline std::string spinnerUpName(platform::ControlName box) { return std::string(box.utf8()) + "_up"; }
inline std::string spinnerDownName(platform::ControlName box) { return std::string(box.utf8()) + "_down"; }
}  // namespace qb::app::source_window

#pragma once
// The control names of the window MaxiCode属性设置, declared once below: the window
// builds each control under maxicode_window::<name> and its handlers reach it
// by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::maxicode_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(主要信息框) \
  QB_CONTROL(国家码编辑框) \
  QB_CONTROL(服务等级编辑框) \
  QB_CONTROL(附加信息框1) \
  QB_CONTROL(索引号编辑框) \
  QB_CONTROL(UPS邮递编号编辑框) \
  QB_CONTROL(取件日期编辑框) \
  QB_CONTROL(附加信息框2) \
  QB_CONTROL(邮递标识号编辑框) \
  QB_CONTROL(包裹号编辑框) \
  QB_CONTROL(包裹总数编辑框) \
  QB_CONTROL(包裹重量编辑框) \
  QB_CONTROL(地址检验编辑框) \
  QB_CONTROL(收货街道地址编辑框) \
  QB_CONTROL(收货地城市编辑框) \
  QB_CONTROL(收货地省份编辑框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(MaxiCode_模式) \
  QB_CONTROL(邮政编码编辑框)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::maxicode_window

#pragma once
// The control names of the window 新建标签, declared once below: the window and its
// pages build each control under new_label_window::<name> and reach it by the
// same constant.

#include "platform/ui/control_names.h"

namespace qb::newlabel::new_label_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(高级选择夹) \
  QB_CONTROL(树型框1) \
  QB_CONTROL(模板列表框) \
  QB_CONTROL(画板1) \
  QB_CONTROL(画板2) \
  QB_CONTROL(标签信息标签) \
  QB_CONTROL(高级选择夹2) \
  QB_CONTROL(作品说明编辑框) \
  QB_CONTROL(标签打开时提示) \
  QB_CONTROL(密码编辑框1) \
  QB_CONTROL(密码编辑框2) \
  QB_CONTROL(标签宽度框) \
  QB_CONTROL(标签高度框) \
  QB_CONTROL(水平间距编辑框) \
  QB_CONTROL(垂直间距编辑框) \
  QB_CONTROL(打印列数) \
  QB_CONTROL(打印行数) \
  QB_CONTROL(自动计算选择框) \
  QB_CONTROL(水平排列单选框) \
  QB_CONTROL(垂直排列单选框) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(标签矩形单选框) \
  QB_CONTROL(图片框4) \
  QB_CONTROL(标签圆形单选框) \
  QB_CONTROL(图片框5) \
  QB_CONTROL(标签圆角矩形单选框) \
  QB_CONTROL(图片框6) \
  QB_CONTROL(标签菱形单选框) \
  QB_CONTROL(图片框8) \
  QB_CONTROL(标签圆角) \
  QB_CONTROL(标签圆角角度) \
  QB_CONTROL(纸张组合框) \
  QB_CONTROL(纸张宽度编辑框) \
  QB_CONTROL(纸张高度编辑框) \
  QB_CONTROL(纸张方向外形框) \
  QB_CONTROL(纵向单选框) \
  QB_CONTROL(横向单选框) \
  QB_CONTROL(透明标签9) \
  QB_CONTROL(左边位置编辑框) \
  QB_CONTROL(顶边位置编辑框) \
  QB_CONTROL(打印镜像选择框) \
  QB_CONTROL(普通打印机单选框) \
  QB_CONTROL(标签打印机单选框) \
  QB_CONTROL(标准驱动单选框) \
  QB_CONTROL(像素驱动单选框) \
  QB_CONTROL(打印机分辨率组合框) \
  QB_CONTROL(画板3) \
  QB_CONTROL(警告标签) \
  QB_CONTROL(启动时不再显示) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(打开) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::newlabel::new_label_window

#pragma once
// The control names of the window 打印设置, declared once below: the window builds
// each control under print_settings_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::print_settings_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(普通打印机单选框) \
  QB_CONTROL(标签打印机单选框) \
  QB_CONTROL(打印设置选择夹) \
  QB_CONTROL(标签数量编辑框) \
  QB_CONTROL(画板1) \
  QB_CONTROL(提示标签) \
  QB_CONTROL(标准驱动单选框) \
  QB_CONTROL(像素驱动单选框) \
  QB_CONTROL(打印机分辨率组合框) \
  QB_CONTROL(纸张组合框) \
  QB_CONTROL(纸张宽度编辑框) \
  QB_CONTROL(纸张高度编辑框) \
  QB_CONTROL(纵向单选框) \
  QB_CONTROL(横向单选框) \
  QB_CONTROL(左边位置编辑框) \
  QB_CONTROL(顶边位置编辑框) \
  QB_CONTROL(水平间距编辑框) \
  QB_CONTROL(垂直间距编辑框) \
  QB_CONTROL(打印列数) \
  QB_CONTROL(打印行数) \
  QB_CONTROL(自动计算选择框) \
  QB_CONTROL(水平排列单选框) \
  QB_CONTROL(垂直排列单选框) \
  QB_CONTROL(打印镜像选择框) \
  QB_CONTROL(打印起始位置编辑框) \
  QB_CONTROL(裁切线_无) \
  QB_CONTROL(裁切线_定位点) \
  QB_CONTROL(裁切线_边框) \
  QB_CONTROL(裁切线_裁切线1) \
  QB_CONTROL(裁切线_裁切线2) \
  QB_CONTROL(线长编辑框) \
  QB_CONTROL(线宽编辑框) \
  QB_CONTROL(裁切线颜色选择器) \
  QB_CONTROL(裁切出血编辑框) \
  QB_CONTROL(打印页眉) \
  QB_CONTROL(页眉设置按钮) \
  QB_CONTROL(打印页码) \
  QB_CONTROL(页码设置按钮) \
  QB_CONTROL(水平校正编辑框) \
  QB_CONTROL(垂直校正编辑框) \
  QB_CONTROL(水平间距校正编辑框) \
  QB_CONTROL(垂直间距校正编辑框) \
  QB_CONTROL(单条复制单选框) \
  QB_CONTROL(单条复制编辑框) \
  QB_CONTROL(字段数量单选框) \
  QB_CONTROL(数据库外形框) \
  QB_CONTROL(数据源组合框) \
  QB_CONTROL(字段组合框) \
  QB_CONTROL(打印内部流水选择框) \
  QB_CONTROL(内部流水图层组合框) \
  QB_CONTROL(打印) \
  QB_CONTROL(预览) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::print_settings_window

#pragma once
// The control names of the window 二维码辅助输入, declared once below: the window
// builds each control under code_2d_assistant_window::<name> and its handlers
// reach it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::code_2d_assistant_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(WiFi名称框) \
  QB_CONTROL(收件人框) \
  QB_CONTROL(邮件主题) \
  QB_CONTROL(邮件内容框) \
  QB_CONTROL(单选框7) \
  QB_CONTROL(单选框8) \
  QB_CONTROL(书签框1) \
  QB_CONTROL(书签框2) \
  QB_CONTROL(URL编辑框) \
  QB_CONTROL(单选框5) \
  QB_CONTROL(单选框6) \
  QB_CONTROL(接收人框) \
  QB_CONTROL(短信内容框) \
  QB_CONTROL(单选框1) \
  QB_CONTROL(单选框2) \
  QB_CONTROL(单选框3) \
  QB_CONTROL(单选框4) \
  QB_CONTROL(姓名框) \
  QB_CONTROL(姓名框1) \
  QB_CONTROL(职位框) \
  QB_CONTROL(部门框) \
  QB_CONTROL(公司框) \
  QB_CONTROL(地址框) \
  QB_CONTROL(邮编框) \
  QB_CONTROL(手机框) \
  QB_CONTROL(电话框) \
  QB_CONTROL(电话框1) \
  QB_CONTROL(传真框) \
  QB_CONTROL(传真框1) \
  QB_CONTROL(邮件框) \
  QB_CONTROL(网址框) \
  QB_CONTROL(TXT编辑框) \
  QB_CONTROL(二维码_控制符号组合框) \
  QB_CONTROL(二维条码_插入控制符号按钮) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(高级选择夹) \
  QB_CONTROL(高级选择夹1) \
  QB_CONTROL(格式说明标签) \
  QB_CONTROL(WiFi加密组合框) \
  QB_CONTROL(WiFi隐藏选择框) \
  QB_CONTROL(WiFi密码框)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::code_2d_assistant_window

#pragma once
// The control names of the window 安装向导, declared once below: the code builds
// each control under setup_wizard::<name> and reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::installer::setup_wizard {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(选择夹1) \
  /* The pages. */ \
  QB_CONTROL(欢迎) \
  QB_CONTROL(协议) \
  QB_CONTROL(自述) \
  QB_CONTROL(目录) \
  QB_CONTROL(准备) \
  QB_CONTROL(进度) \
  QB_CONTROL(信息) \
  /* The welcome page. */ \
  QB_CONTROL(底纹1) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(外形框2) \
  QB_CONTROL(欢迎标签) \
  QB_CONTROL(提示标签) \
  /* The licence page. */ \
  QB_CONTROL(标签2) \
  QB_CONTROL(协议编辑框) \
  QB_CONTROL(接受单选框) \
  QB_CONTROL(不接受单选框) \
  /* The readme page. */ \
  QB_CONTROL(标签4) \
  QB_CONTROL(自述文本编辑框) \
  /* The folder page. */ \
  QB_CONTROL(标签5) \
  QB_CONTROL(安装目录标签) \
  QB_CONTROL(标签6) \
  QB_CONTROL(目录编辑框) \
  QB_CONTROL(浏览目录按钮) \
  /* The ready page. */ \
  QB_CONTROL(标签8) \
  QB_CONTROL(开始安装标签) \
  /* The progress page. */ \
  QB_CONTROL(标签7) \
  QB_CONTROL(标签9) \
  QB_CONTROL(文件名标签) \
  QB_CONTROL(标签10) \
  QB_CONTROL(复制进度条) \
  QB_CONTROL(标签11) \
  /* The last page. */ \
  QB_CONTROL(标签12) \
  QB_CONTROL(安装成功标签) \
  QB_CONTROL(退出启动选择框) \
  /* Around the pages. */ \
  QB_CONTROL(画板1) \
  QB_CONTROL(标签3) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(标签1) \
  QB_CONTROL(上一步按钮) \
  QB_CONTROL(下一步按钮) \
  QB_CONTROL(取消按钮)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::installer::setup_wizard

#pragma once
// The commands of the settings room: 系统设置..., 登录密码设置 and 登录....
#include "app/frame/frame_window.h"

namespace qb::app {

void registerSettingsCommands(const FrameWindowSource& frame);

}  // namespace qb::app

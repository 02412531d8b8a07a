#pragma once
// The commands of the help room: 帮助教程, 关于 Quilbar, 检查新版本 and the
// calculator.
namespace qb::app {

void registerHelpCommands();

}  // namespace qb::app

#pragma once
// The frame's commands of the print windows: 打印设置 and 打印预览.

namespace qb::app {

// Opens the print settings window over the main window; afterwards the
// settings' driver is checked, or the preview or the print it asked for runs.
void openPrintSettingsWindow();

void registerPrintWindowCommands();

}  // namespace qb::app

#pragma once
// The batch compilation window's command (工具 → 条码批量编制, its toolbar
// button, and the start-up for a batch data file on the command line).

#include "app/frame/frame_window.h"

namespace qb::app {

// 条码批量编制 over the main window `frame`; the first opening takes the
// batch file the command line named.
void openBatchCompileCommand(FrameWindow* frame);

void registerBatchCommands(const FrameWindowSource& frame);

}  // namespace qb::app

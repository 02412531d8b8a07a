#include "app/batch/batch_commands.h"

#include <utility>

#include "app/batch/batch_window.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"

namespace qb::app {

void registerBatchCommands(const FrameWindowSource& frame) {
  commands().registerCommand(cmd::openBatchCompileWindow, [frame](int) {
    // The file of the command line goes to the first opening only.
    openBatchCompileWindow(frame(), std::exchange(frameState().batchFilePath, std::string()));
  });
}

}  // namespace qb::app

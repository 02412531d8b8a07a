#include "app/batch/batch_commands.h"

#include <utility>

#include "app/batch/batch_window.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"

namespace qb::app {

void registerBatchCommands() {
  commands().registerCommand(cmd::openBatchCompileWindow, [](int) {
    // The file of the command line goes to the first opening only.
    openBatchCompileWindow(std::exchange(frameState().batchFilePath, std::string()));
  });
}

}  // namespace qb::app

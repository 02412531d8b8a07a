#include "app/batch/batch_commands.h"

#include <utility>

#include "app/batch/batch_window.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"

namespace qb::app {

void openBatchCompileCommand(FrameWindow* frame) {
  // The file of the command line goes to the first opening only.
  openBatchCompileWindow(frame, std::exchange(frameState().batchFilePath, std::string()));
}

void registerBatchCommands(const FrameWindowSource& frame) {
  const RoomCommands<Room::batch> room;
  room.add(Command::openBatchCompileWindow, [frame] { openBatchCompileCommand(frame()); });
}

}  // namespace qb::app

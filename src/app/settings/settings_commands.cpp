#include "app/settings/settings_commands.h"

#include "app/frame/room_commands.h"
#include "app/settings/login.h"
#include "app/settings/settings_window.h"

namespace qb::app {

void registerSettingsCommands(const FrameWindowSource& frame) {
  const RoomCommands<Room::settings> room;
  room.add(Command::openSettingsWindow, [frame] { openSettingsWindow(frame()); });
  room.add(Command::openPasswordWindow, [frame] { openPasswordWindow(frame()); });
  room.add(Command::loginCommand, [frame] { loginCommand(frame()); });
}

}  // namespace qb::app

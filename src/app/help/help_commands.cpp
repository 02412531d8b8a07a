/*
 * Binds the four help commands to their functions; the room object compiles only because this file
 * lies in the folder of Room::help.
 */
#include "app/help/help_commands.h"

#include "app/frame/room_commands.h"
#include "app/help/about_help.h"
#include "app/help/version_check.h"

namespace qb::app {

void registerHelpCommands() {
  const RoomCommands<Room::help> room;
  room.add(Command::openHelp, [] { openHelp(); });
  room.add(Command::openAboutWindow, [] { openAboutWindow(); });
  room.add(Command::checkNewVersion, [] { checkNewVersion(); });
  room.add(Command::runCalculator, [] { runCalculator(); });
}

}  // namespace qb::app

#include "app/data_sources/data_source_commands.h"

#include "app/data_sources/data_source_panel.h"
#include "app/frame/designer.h"
#include "app/frame/room_commands.h"

namespace qb::app {

void registerDataSourceCommands(Designer& designer) {
  const RoomCommands<Room::dataSources> room;
  room.add(Command::refreshAllConnections, [&designer] { refreshAllConnections(designer); });
}

}  // namespace qb::app

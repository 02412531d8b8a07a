#include "app/data_sources/data_source_windows.h"

#include <QString>

#include "app/data_sources/window_table.h"
#include "app/frame/frame.h"
#include "app/frame/room_commands.h"
#include "document/label_document.h"
#include "document/label_object.h"

namespace qb::app {

bool openDataSourceWindow(int kind, QWidget* owner) {
  document::LabelDocument& doc = labelDocument();
  const int current = doc.currentObject;
  if (current <= 0 || current > int(doc.objectList.size())) return false;
  if (doc.objectList[size_t(current - 1)].object.objectType() != document::ObjectType::DataSource)
    return false;
  const DataSourceWindowOpener opener = dataSourceWindowOpener(kind);
  if (!opener) return false;
  opener(owner);
  return true;
}

void registerDataSourceWindowCommands(const FrameWindowSource& frame) {
  const RoomCommands<Room::dataSources> room;
  room.add(Command::openDataSourceWindow,
           [frame](int kind) { openDataSourceWindow(kind, parentWidgetOf(frame)); });
}

}  // namespace qb::app

#include "app/data_sources/data_source_windows.h"

#include <QString>

#include "app/data_sources/window_table.h"
#include "app/frame/designer.h"
#include "app/frame/room_commands.h"
#include "document/label_document.h"
#include "document/label_object.h"

namespace qb::app {

bool openDataSourceWindow(document::LabelDocument& doc, int kind, QWidget* owner) {
  const int current = doc.currentObject;
  if (current <= 0 || current > int(doc.objectList.size())) return false;
  if (doc.objectList[size_t(current - 1)].object.objectType() != document::ObjectType::DataSource)
    return false;
  const DataSourceWindowOpener opener = dataSourceWindowOpener(kind);
  if (!opener) return false;
  opener(doc, owner);
  return true;
}

void registerDataSourceWindowCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::dataSources> room;
  room.add(Command::openDataSourceWindow, [&designer, frame](int kind) {
    openDataSourceWindow(designer.document(), kind, parentWidgetOf(frame));
  });
}

}  // namespace qb::app

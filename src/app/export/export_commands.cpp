#include "app/export/export_commands.h"

#include "app/data_sources/added_source_views.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/help/about_help.h"
#include "data/ui/add_source.h"
#include "document/label_document.h"
#include "export/batch_export_window.h"
#include "export/picture_name_tool_window.h"
#include "export/single_export.h"
#include "render/design_context.h"

namespace qb::app {

namespace {

void openPictureTool(document::LabelDocument& document, FrameWindow* frame, int caller) {
  // The exported list becomes a new data source of the label.
  const auto addListSource = [&document, frame](const document::DataSourceDef& def) {
    data::addDataSourceObject(document, def, addedSourceHooks(frame));
  };
  const bool added = exporting::runPictureNameTool(parentWidgetOf(frame), addListSource);
  // The picture panel binds its picture to the new source and takes the
  // one undo step of the whole; from the menu the new source is that step.
  if (added && caller == static_cast<int>(PictureToolCaller::Menu)) takeFrameSnapshot();
}

}  // namespace

void registerExportCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::imageExport> room;
  room.add(Command::exportSelectedBarcodeImage,
           [&designer] { exporting::exportSelectedBarcodeImage(designer.design()); });
  room.add(Command::openBatchBarcodeExportWindow, [&designer, frame] {
    exporting::openBatchExportWindow(designer.printRun(), designer.design(), parentWidgetOf(frame),
                                     [] { openHelpTopic("/jqcz1/EMF.htm"); });
  });
  room.add(Command::openPictureFileNameTool,
           [&designer, frame](int caller) { openPictureTool(designer.document(), frame(), caller); });
}

}  // namespace qb::app

#include "app/export/export_commands.h"

#include <QComboBox>

#include "app/data_sources/data_source_combos.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window.h"
#include "app/frame/object_list_combo.h"
#include "app/help/about_help.h"
#include "app/label/label_history.h"
#include "app/language/translation.h"
#include "data/ui/add_source.h"
#include "document/label_document.h"
#include "export/batch_export_window.h"
#include "export/picture_name_tool_window.h"
#include "export/single_export.h"
#include "platform/text.h"

namespace qb::app {

namespace {

// The exported list as a new data source: its name at the top of the
// object combo, the source pickers and the tree refilled, the canvas redrawn.
void addListSource(const document::DataSourceDef& def) {
  data::AddSourceHooks hooks;
  hooks.translate = [](const std::string& gbk) { return translateText(gbk); };
  hooks.nameAdded = [](const std::string& name) {
    MainWindow* w = mainWindow();
    QComboBox* combo = w ? objectListCombo(*w) : nullptr;
    if (!combo) return;
    combo->insertItem(0, platform::toQString(name));
    combo->setCurrentIndex(0);
  };
  hooks.listsChanged = [] {
    if (MainWindow* w = mainWindow()) refillDataSourceCombos(*w, false);
  };
  data::addDataSourceObject(labelDocument(), def, hooks);
}

void openPictureTool(int caller) {
  const bool added = exporting::runPictureNameTool(mainWindow(), addListSource);
  // The picture panel binds its picture to the new source and takes the
  // one undo step of the whole; from the menu the new source is that step.
  if (added && caller == static_cast<int>(PictureToolCaller::Menu)) takeFrameSnapshot();
}

}  // namespace

void registerExportCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::exportSelectedBarcodeImage,
                    [](int) { exporting::exportSelectedBarcodeImage(labelDocument()); });
  r.registerCommand(cmd::openBatchBarcodeExportWindow, [](int) {
    exporting::openBatchExportWindow(labelDocument(), mainWindow(), [] { openHelpTopic("/jqcz1/EMF.htm"); });
  });
  r.registerCommand(cmd::openPictureFileNameTool, openPictureTool);
}

}  // namespace qb::app

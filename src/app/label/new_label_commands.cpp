#include "app/label/new_label_commands.h"

#include "app/common/small_dialogs.h"
#include "app/editing/clipboard_commands.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/help/about_help.h"
#include "app/label/driver_hooks.h"
#include "app/label/file_commands.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "document/document_views.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/tools/tool_panel_reset.h"
#include "file/undo_history.h"
#include "newlabel/label_properties_window.h"
#include "newlabel/new_label_window.h"
#include "newlabel/startup_label.h"
#include "platform/text.h"
#include "render/picture_collection.h"

namespace qb::app {
namespace {

class MainWindowHost final : public newlabel::NewLabelHost {
 public:
  explicit MainWindowHost(FrameWindow& window) : window_(window) {}

  document::DocumentViews& documentViews() override { return window_.documentViews(); }
  void setWindowUpdates(bool on) override { window_.widget().setUpdatesEnabled(on); }
  // The new-label window makes its label in the designer's document.
  void applyLabelDriver(document::LabelDocument&) override { checkDriverOfOpenedLabel(window_.designer()); }
  void resetGestureToolPanel() override {
    editor::CanvasEditor& editor = window_.designer().editor();
    editor::resetToolPanel(editor, editor.editing().gestureTool);
  }
  void releaseSelectedGuide() override { window_.designer().editor().editing().selectedGuide = 0; }
  void resetHistory() override {
    if (services().resetHistory) services().resetHistory();
  }
  void clearClipboard() override { clearClipboardForNewLabel(window_.designer()); }
  bool openLabelFile(std::string& path, document::LabelDocument& into) override {
    return openLabelWithCodecInto(path, into);
  }
  file::OpenOptions templateReadOptions() override { return frameOpenOptions(); }
  void showOpenedLabel() override {
    if (services().refreshAfterLoad) services().refreshAfterLoad();
    render::collectPictureData(window_.designer().document());
    resetHistory();
    window_.focusCanvas();
  }
  void showLabelTipIfAsked() override {
    const document::LabelDocument& document = window_.designer().document();
    if (document.designHeader.showTipOnOpen == 1) showLabelTip(document);
  }
  void openHelpTopic(std::string_view topic) override { qb::app::openHelpTopic(topic); }
  std::optional<std::string> chooseLabelToOpen() override { return qb::app::chooseLabelToOpen(window_); }

 private:
  FrameWindow& window_;
};

print::DriverHooks quietDriverHooks(FrameWindow& window) {
  print::DriverHooks hooks = frameDriverHooks(&window);
  hooks.labelBeingOpened = true;
  return hooks;
}

}  // namespace

std::unique_ptr<newlabel::NewLabelHost> mainWindowNewLabelHost(FrameWindow& window) {
  return std::make_unique<MainWindowHost>(window);
}

void newLabelFromDefaultsCommand(FrameWindow* w) {
  if (!w) return;
  auto host = mainWindowNewLabelHost(*w);
  newlabel::newLabelFromDefaults(w->designer().design(), *host, quietDriverHooks(*w));
}

void newLabelCommand(FrameWindow* w) {
  if (!w || !w->canvasEnabled() || !askSaveChanges(w->designer().document(), w)) return;
  auto host = mainWindowNewLabelHost(*w);
  newlabel::NewLabelWindow window(w->designer().document(), *host, w->designer().printRun(), &w->widget());
  translateNewWindow(&window);
  window.exec();
  // 打开 closed the window for another label file.
  if (const std::optional<std::string>& path = window.labelToOpen()) {
    openChosenLabel(*w, *path);
    w->focusCanvas();
  }
}

void openLabelPropertiesWindow(document::LabelDocument& document, QWidget* parent) {
  if (document.documentOpen == 0) return;
  newlabel::LabelPropertiesHooks hooks;
  hooks.takeSnapshot = takeFrameSnapshot;
  hooks.help = [](std::string_view topic) { openHelpTopic(topic); };
  newlabel::LabelPropertiesWindow window(document.designHeader, hooks, parent);
  translateNewWindow(&window);
  window.exec();
}

void installNewLabelCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::label> room;
  room.add(Command::openLabelPropertiesWindow,
           [&designer, frame] { openLabelPropertiesWindow(designer.document(), parentWidgetOf(frame)); });
  room.add(Command::newLabelCommand, [frame] { newLabelCommand(frame()); });
}

}  // namespace qb::app

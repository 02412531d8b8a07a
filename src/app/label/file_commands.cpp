#include "app/label/file_commands.h"

#include "app/common/small_dialogs.h"
#include "app/editing/editor_commands.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/label/close_label.h"
#include "app/label/driver_hooks.h"
#include "app/label/lost_field_question.h"
#include "app/label/recent_files.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "data/run/print_quantity.h"
#include "document/document_views.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/settings.h"
#include "platform/settings_table.h"
#include "platform/text.h"
#include "print/output/printer_access.h"
#include "render/canvas/opened_label.h"
#include "render/picture_collection.h"
#include "render/text_metrics.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The codec's prompts shown through the program's dialogs.
class FramePrompts : public file::OpenPrompts {
 public:
  bool askPassword(const std::string& title, std::string& entered) override {
    auto text = showInputBox({}, platform::toQString(title), {}, platform::InputMode::Password);
    if (!text) return false;
    entered = platform::fromQString(*text);
    return true;
  }
  void showError(const std::string& message) override {
    platform::dialogs().message({platform::toQString(message), u(kMessageTitle), platform::MessageIcon::Stop,
                                 platform::MessageButtons::Ok});
  }
};

std::optional<document::FontFaceDetails> installedFace(const std::string& face) {
  auto record = render::findInstalledFont(face);
  if (!record) return std::nullopt;
  return render::faceDetailsOf(*record);
}

bool canvasUsable(FrameWindow* w) { return w && w->canvasEnabled(); }

void resetHistory() {
  if (services().resetHistory) services().resetHistory();
}

void focusCanvas(FrameWindow* w) {
  if (w) w->focusCanvas();
}

}  // namespace

std::string fileExtensionLower(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return {};
  return platform::toLowerAscii(std::string_view(path).substr(dot + 1));
}

StartupHooks& startupHooks() {
  static StartupHooks hooks{openLabelWithCodecInto};
  return hooks;
}

bool openLabelWithCodecInto(std::string& path, document::LabelDocument& into) {
  return file::openLabelFile(path, into, frameOpenOptions()).opened;
}

file::OpenOptions frameOpenOptions() {
  static FramePrompts prompts;
  file::OpenOptions options;
  options.prompts = &prompts;
  options.translate = [](const std::string& text) { return translateText(text); };
  options.findInstalledFont = installedFace;
  options.checkQuantity = data::checkQuantityField;
  // Labels that name no design resolution take the default printer's.
  options.printerNominalDpi = print::printerNominalDpi;
  return options;
}

void checkDriverOfOpenedLabel(Designer& designer) {
  print::DriverHooks hooks = frameDriverHooks(designer.frameWindow());
  hooks.labelBeingOpened = true;
  print::checkPrinterDriverResolution(designer.design(), print::DriverCheckMode::LabelOpened, 0, hooks);
}

LabelFileOpening::LabelFileOpening(Designer& designer)
    : designer_(designer), previous_(designer.editor().editing().openingLabelFile) {
  designer_.editor().editing().openingLabelFile = 1;
}

LabelFileOpening::~LabelFileOpening() { designer_.editor().editing().openingLabelFile = previous_; }

bool openLabelAndShow(FrameWindow& window, std::string path, const OpenedLabelSteps& steps) {
  LabelFileOpening opening(window.designer());
  if (!startupHooks().openLabel(path, window.designer().document())) return false;
  showOpenedLabel(window, path, steps);
  return true;
}

void showOpenedLabel(FrameWindow& window, const std::string& path, const OpenedLabelSteps& steps) {
  Designer& designer = window.designer();
  document::LabelDocument& document = designer.document();
  document.documentOpen = 1;
  // The label was saved with an object chosen; the opened label starts
  // with none.
  if (document.currentObject > 0) {
    document.currentObject = 0;
    document.selection.clear();
  }
  document.currentFilePath = path;
  // The gestures of the old label end with it: no guide chosen, no gesture
  // under way.
  render::EditingState& editing = designer.editor().editing();
  editing.selectedGuide = 0;
  editing.gestureMode = render::kPointerMode;
  if (steps.pointerTool) editing.toolMode = render::kPointerMode;
  window.widget().setUpdatesEnabled(false);
  checkDriverOfOpenedLabel(designer);
  // What the canvas shows a bound code with is what its box is measured from.
  const std::vector<data::LostField> lost = render::settleOpenedLabel(
      document, {static_cast<int>(platform::settingNumber(platform::setting::kBoundFieldDisplay)), {}});
  // Asked before the refresh: its repair and the canvas see the answer.
  askAboutLostFields(document, lost);
  if (services().refreshAfterLoad) services().refreshAfterLoad();
  // The undo snapshots refer to the label's pictures by their place in the
  // picture pool.
  render::collectPictureData(document);
  window.widget().setUpdatesEnabled(true);
  resetHistory();
  if (steps.addToRecentFiles) addRecentFile(path, &window);
  window.showDocumentCaption();
  window.focusCanvas();
  if (document.designHeader.showTipOnOpen) showLabelTip(document);
}

bool openChosenLabel(FrameWindow& window, const std::string& path) {
  // The open label's own file is read again: the save question was asked
  // before the choice, so a user who answered 否 gets the saved label back.
  return openLabelAndShow(window, path);
}

std::optional<std::string> chooseLabelFile() {
  platform::FileRequest request;
  request.title = translateText(u("打开"));
  request.filter = translateText(u("标签文件 (*.qbx)"));
  request.defaultSuffix = u("qbx");
  std::optional<QString> chosen = platform::dialogs().chooseFile(request);
  if (!chosen) return std::nullopt;
  return platform::fromQString(*chosen);
}

std::optional<std::string> chooseLabelToOpen(FrameWindow& window) {
  if (!askSaveChanges(window.designer().document(), &window)) return std::nullopt;
  return chooseLabelFile();
}

void openLabelCommand(FrameWindow* w) {
  if (!w || !askSaveChanges(w->designer().document(), w)) return;
  LabelFileOpening opening(w->designer());
  if (std::optional<std::string> chosen = chooseLabelFile()) openChosenLabel(*w, *chosen);
  w->focusCanvas();
}

void saveLabelCommand(FrameWindow* w) {
  if (!canvasUsable(w)) return;
  document::LabelDocument& document = w->designer().document();
  if (document.documentOpen == 0 || !saveLabelToItsPath(document, w)) return;
  resetHistory();
  focusCanvas(w);
}

bool saveAsCommand(document::LabelDocument& document, FrameWindow* w) {
  platform::FileRequest request;
  request.save = true;
  request.title = translateText(u("另存为"));
  request.filter = translateText(u("标签文件 (*.qbx)"));
  request.defaultSuffix = u("qbx");
  std::optional<QString> chosen = platform::dialogs().chooseFile(request);
  bool saved = false;
  if (chosen) {
    std::string path = platform::fromQString(*chosen);
    if (!file::saveLabelFile(path, document)) {
      reportSaveFailure(path);
      return false;
    }
    // The label takes the new path only once it is stored there.
    document.currentFilePath = path;
    markHistorySaved();
    if (w) w->showDocumentCaption();
    addRecentFile(path, w);
    saved = true;
  }
  if (w) w->focusCanvas();
  return saved;
}

void registerFileCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::label> room;
  document::LabelDocument& document = designer.document();
  room.add(Command::openLabelCommand, [frame] { openLabelCommand(frame()); });
  room.add(Command::saveLabelCommand, [frame] { saveLabelCommand(frame()); });
  room.add(Command::closeLabelCommand, [&designer, frame] { closeLabelCommand(designer, frame()); });
  room.add(Command::saveAsCommand, [&document, frame] { saveAsCommand(document, frame()); });
  room.add(Command::exitCommand, [&document, frame] { exitCommand(document, frame()); });
  room.add(Command::openRecentFile, [frame](int n) { openRecentFile(frame(), n); });
}

}  // namespace qb::app

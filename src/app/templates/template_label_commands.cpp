#include <QTreeWidget>
#include <filesystem>
#include <system_error>

#include "app/canvas/canvas_host.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/label/file_commands.h"
#include "app/label/recent_files.h"
#include "app/label/shut_down.h"
#include "app/templates/template_commands.h"
#include "app/templates/template_panel.h"
#include "app/templates/template_panel_names.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"

namespace qb::app {
namespace {

void focusTree(CanvasHost& window) {
  if (QWidget* tree = window.control(template_panel::模板树型框)) tree->setFocus();
}

// Writes the label as `path`, which it carries inside; the label keeps its
// old path when the write fails.
bool saveLabelAs(document::LabelDocument& document, const std::string& path) {
  const std::string previous = document.currentFilePath;
  document.currentFilePath = path;
  if (file::saveLabelFile(path, document)) return true;
  document.currentFilePath = previous;
  return false;
}

}  // namespace

void saveLabelAsTemplateCommand(Designer& designer) {
  CanvasHost* w = canvasHostOf(designer.frameWindow());
  if (!w) return;
  document::LabelDocument& document = w->designer().document();
  if (document.documentOpen == 0) return;
  const TemplateLibraries libraries = templateLibraries();
  const std::optional<TemplateTreeItem> selected = selectedTemplateItem(*w);
  const std::string folder = targetFolderOf(selected ? &*selected : nullptr, libraries);
  const std::optional<std::string> name = askTemplateName("请输入要保存的模板名:");
  if (!name) return;
  const std::string fileName = withTemplateExtension(*name);
  std::error_code error;
  // The user's library grows the folders of the places it is laid over.
  if (!libraries.programWritable) std::filesystem::create_directories(platform::toNativePath(folder), error);
  if (isPlainName(fileName) && saveLabelAs(document, platform::joinPath(folder, fileName))) {
    w->showDocumentCaption();
    addRecentFile(document.currentFilePath, w);
    if (services().resetHistory) services().resetHistory();
  } else {
    showMessage("模板保存失败！", platform::MessageIcon::Stop);
  }
  fillTemplateTree(*w);
  selectTemplateItem(*w, fileName);
  focusTree(*w);
}

void openTemplateCommand(Designer& designer) {
  CanvasHost* w = canvasHostOf(designer.frameWindow());
  if (!w) return;
  const std::optional<TemplateTreeItem> item = selectedTemplateItem(*w);
  if (!item || !isTemplateItem(*item, LetterCase::Small)) return;
  // The template is the open label already: its changes stay.
  if (item->path == w->designer().document().currentFilePath || !askSaveChanges(w->designer().document(), w))
    return;
  {
    const TemplateOpeningScope opening;
    // An open under way: the canvas takes no undo step during its questions.
    const LabelFileOpening reading(w->designer());
    std::string path = item->path;
    document::LabelDocument read;
    if (openLabelWithCodecInto(path, read)) {
      w->designer().document() = std::move(read);
      showOpenedLabel(*w, path, {.addToRecentFiles = false, .pointerTool = false});
    }
  }
  focusTree(*w);
}

void registerTemplateCommands(Designer& designer) {
  const RoomCommands<Room::templates> room;
  room.add(Command::openTemplate, [&designer] { openTemplateCommand(designer); });
  room.add(Command::saveAsTemplate, [&designer] { saveLabelAsTemplateCommand(designer); });
  room.add(Command::renameTemplate, [&designer] { renameTemplateItemCommand(designer); });
  room.add(Command::createTemplateFolder, [&designer] { createTemplateFolderCommand(designer); });
  room.add(Command::deleteTemplate, [&designer] { deleteTemplateItemCommand(designer); });
  // 打开模板 opens the template chosen in the tree: with a folder or nothing
  // chosen it is grey.
  room.setActsNow(Command::openTemplate, [&designer] {
    CanvasHost* w = canvasHostOf(designer.frameWindow());
    const std::optional<TemplateTreeItem> item = w ? selectedTemplateItem(*w) : std::nullopt;
    return item && isTemplateItem(*item, LetterCase::Small);
  });
}

}  // namespace qb::app

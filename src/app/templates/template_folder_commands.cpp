/*
 * Creates, renames and deletes the folders and templates behind the template tree. Each command
 * settles its target from the tree's selection, asks the user, changes the disk and then refills
 * the tree from it. Renaming and deleting share selectionBelowRoot, which keeps the root out of
 * their reach, while creating also works with nothing selected. Selecting by name comes after the
 * refill, because a new name has no tree item before it.
 */
#include <filesystem>
#include <system_error>

#include "app/canvas/canvas_host.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/templates/template_commands.h"
#include "app/templates/template_panel.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::app {
namespace {

namespace fs = std::filesystem;

std::string translated(const char* utf8) { return translateText(platform::gbk(utf8)); }

// A folder or template item other than the root, with the main window.
struct Selection {
  CanvasHost* window = nullptr;
  TemplateTreeItem item;
};

// A negative parent marks the root. Empty when there is no main window, no selection or only the
// root selected; the callers then end silently.
std::optional<Selection> selectionBelowRoot(Designer& designer) {
  CanvasHost* w = canvasHostOf(designer.frameWindow());
  if (!w) return std::nullopt;
  std::optional<TemplateTreeItem> item = selectedTemplateItem(*w);
  if (!item || item->parent < 0) return std::nullopt;
  return Selection{w, *item};
}

// The name stands between separately translated pieces, so it is never translated itself. An
// answer other than Ok keeps the item.
bool confirmDeletion(const std::string& name, bool isTemplate) {
  const std::string question = translated("您确认要删除") + translated("“") + name + translated("”") +
                               translated(isTemplate ? "模板文件？" : "目录？");
  const platform::MessageRequest request{platform::toQString(question), QString::fromUtf8(kMessageTitle),
                                         platform::MessageIcon::Question, platform::MessageButtons::OkCancel};
  return platform::dialogs().message(request) == platform::MessageAnswer::Ok;
}

// Removes the template's file; a folder (one whose name holds ".qbx") is no template file.
bool removeTemplateFile(const fs::path& file) {
  std::error_code error;
  // This test is needed because fs::remove would also delete an empty folder. symlink_status does
  // not follow links, so a link to a folder passes and only the link itself is removed.
  if (fs::is_directory(fs::symlink_status(file, error))) return false;
  // Also false when the file is already gone, which the caller reports as a failed deletion.
  return fs::remove(file, error);
}

}  // namespace

void createTemplateFolderCommand(Designer& designer) {
  CanvasHost* w = canvasHostOf(designer.frameWindow());
  if (!w || templateTreeItemCount(*w) < 2) return;
  const std::optional<std::string> name = askTemplateName("请输入要创建的目录名:");
  if (!name) return;
  const TemplateLibraries libraries = templateLibraries();
  const std::optional<TemplateTreeItem> selected = selectedTemplateItem(*w);
  // targetFolderOf gets nullptr when nothing is selected; otherwise the pointer leads into the
  // local optional, which outlives the call.
  const fs::path parent = platform::toNativePath(targetFolderOf(selected ? &*selected : nullptr, libraries));
  // The error-code overloads keep disk failures from throwing. The code itself is not read: if the
  // parent could not be made, creating the folder below it fails too and brings up the message.
  std::error_code error;
  // The user's library grows the folders of the places it is laid over.
  if (!libraries.programWritable) fs::create_directories(parent, error);
  // Only this one level is made: an existing name fails.
  const bool made = isPlainName(*name) && fs::create_directory(parent / platform::toNativePath(*name), error);
  if (!made) {
    showMessage("创建目录失败！", platform::MessageIcon::Stop);
    return;
  }
  fillTemplateTree(*w);
  selectTemplateItem(*w, *name);
}

void renameTemplateItemCommand(Designer& designer) {
  const std::optional<Selection> selection = selectionBelowRoot(designer);
  if (!selection) return;
  const std::string& path = selection->item.path;
  const std::string name = lastPathSegment(path);
  // One test decides the prompt as well as the extension, so a folder's name is taken as typed and
  // a template's goes through withTemplateExtension.
  const bool isTemplate = isTemplateItem(selection->item, LetterCase::Exact);
  const std::optional<std::string> typed =
      askTemplateName(isTemplate ? "请输入新的标签文件名:" : "请输入新的目录名:", name);
  if (!typed) return;
  const std::string renamed = isTemplate ? withTemplateExtension(*typed) : *typed;
  // A rename that is refused (the name exists, the disk says no) changes
  // nothing; an existing file is never replaced.
  if (isPlainName(renamed))
    platform::renameWithoutReplacing(
        platform::toNativePath(path),
        platform::toNativePath(platform::joinPath(platform::folderOfPath(path), renamed)));
  // Runs after a refused rename too, so that the tree shows what is really on the disk.
  fillTemplateTree(*selection->window);
  selectTemplateItem(*selection->window, renamed);
}

void deleteTemplateItemCommand(Designer& designer) {
  const std::optional<Selection> selection = selectionBelowRoot(designer);
  if (!selection) return;
  const std::string& path = selection->item.path;
  const bool isTemplate = isTemplateItem(selection->item, LetterCase::Exact);
  if (!confirmDeletion(lastPathSegment(path), isTemplate)) return;
  const fs::path target = platform::toNativePath(path);
  // The same isTemplate that worded the question picks the removal: a single file, or a folder
  // with its contents. On failure the command returns before the tree is refilled.
  if (isTemplate ? !removeTemplateFile(target) : !platform::removeFolderTree(target)) {
    showMessage(
        isTemplate ? "删除模板文件失败，可能文件正在打开！" : "删除目录失败，可能目录里的某个文件正在打开！",
        platform::MessageIcon::Stop);
    return;
  }
  fillTemplateTree(*selection->window);
}

}  // namespace qb::app

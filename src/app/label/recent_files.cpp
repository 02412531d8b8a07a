#include "app/label/recent_files.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/label/file_commands.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "document/label_document.h"
#include "file/file_access.h"
#include "platform/paths.h"
#include "platform/recent_documents.h"
#include "platform/settings_table.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

std::vector<std::string>& memoryList() {
  static std::vector<std::string> files;
  return files;
}

// The separator between the recent items and "退出(&Q)".
QAction* separatorBeforeExit(FrameWindow& window) {
  auto* menu = window.widget().findChild<QMenu*>(u(" 标签(&F) "));
  if (!menu) return nullptr;
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = 1; i < actions.size(); ++i)
    if (actions[i]->objectName() == u("退出(&Q)") && actions[i - 1]->isSeparator()) return actions[i - 1];
  return nullptr;
}

// "&n name": the digit is the item's access key; an "&" of the name stays a
// character of the caption.
QString recentCaption(int n, const std::string& path) {
  QString name = platform::toQString(platform::extractFileName(path, platform::FileExtension::Drop));
  return u("&") + QString::number(n) + u(" ") + name.replace(u("&"), u("&&"));
}

// The entries without a file leave the menu rather than only hiding: a
// screen reader lists every entry a menu holds, shown or not, and would
// read "Recent2" … "Recent8". The shown ones stand in order before the
// separator above 退出.
void showInMenu(const std::vector<std::string>& files, FrameWindow* window) {
  if (!window) return;
  auto* menu = window->widget().findChild<QMenu*>(u(" 标签(&F) "));
  QAction* separator = separatorBeforeExit(*window);
  if (separator) separator->setVisible(!files.empty());
  for (int n = 1; n <= kRecentFileCount; ++n) {
    QAction* item = window->menuAction(u("Recent") + QString::number(n));
    if (!item) continue;
    const bool shown = n <= static_cast<int>(files.size());
    if (shown) item->setText(recentCaption(n, files[size_t(n - 1)]));
    item->setVisible(shown);
    if (!menu || !separator) continue;
    menu->removeAction(item);
    if (shown) menu->insertAction(separator, item);
  }
}

// The changed list goes to the settings file and comes back from it.
void storeAndReload(const std::vector<std::string>& files, FrameWindow* window) {
  writeRecentFiles(files);
  loadRecentFiles(window);
}

void reportMissingLabel(const std::string& path) {
  const QString text = translateText(u("打开标签")) + translateText(u("“")) + platform::toQString(path) +
                       translateText(u("”")) + translateText(u("失败！"));
  platform::dialogs().message(
      {text, u(kMessageTitle), platform::MessageIcon::Stop, platform::MessageButtons::Ok});
}

}  // namespace

const std::vector<std::string>& recentFiles() { return memoryList(); }

std::vector<std::string> readRecentFiles() {
  std::vector<std::string> files;
  for (const platform::Setting& key : platform::setting::kRecentFiles) {
    std::string value = platform::settingPath(key);
    if (!value.empty()) files.push_back(std::move(value));
  }
  return files;
}

void writeRecentFiles(const std::vector<std::string>& files) {
  const auto& keys = platform::setting::kRecentFiles;
  for (const platform::Setting& key : keys) platform::storeSetting(key, "");
  const size_t count = std::min(keys.size(), files.size());
  for (size_t k = 0; k < count; ++k) platform::storeSetting(keys[k], files[k]);
}

void loadRecentFiles(FrameWindow* window) {
  memoryList() = readRecentFiles();
  showInMenu(memoryList(), window);
}

void addRecentFile(const std::string& path, FrameWindow* window) {
  // From the master copy: a list never loaded in this run is not wiped.
  std::vector<std::string> files = readRecentFiles();
  // Only the first equal entry moves; a second one (a hand-edited file) stays.
  if (auto found = std::find(files.begin(), files.end(), path); found != files.end()) files.erase(found);
  files.insert(files.begin(), path);
  storeAndReload(files, window);
  // The next file dialog starts beside the label the user works on.
  platform::rememberDialogFolder(platform::toQString(path));
  // The desktop's own list too: its file dialogs, file managers and docks.
  platform::addToDesktopRecentList(platform::toNativePath(path), "application/x-quilbar-label");
}

void openRecentFile(FrameWindow* window, int n) {
  std::vector<std::string> files = memoryList();
  if (!window || n < 1 || n > static_cast<int>(files.size())) return;
  // The open label's own entry reads it again after the save question.
  const std::string path = files[size_t(n - 1)];
  // The entry as stored is tested, before the open adds ".qbx" to it.
  if (!file::fileExists(path)) {
    reportMissingLabel(path);
    files.erase(files.begin() + (n - 1));
    storeAndReload(files, window);
    return;
  }
  if (!askSaveChanges(window->designer().document(), window)) return;
  // The entry goes to the top before the file is read, and stays there when
  // the file does not open.
  files.erase(files.begin() + (n - 1));
  files.insert(files.begin(), path);
  storeAndReload(files, window);
  openLabelAndShow(*window, path, {.addToRecentFiles = false, .pointerTool = false});
}

}  // namespace qb::app

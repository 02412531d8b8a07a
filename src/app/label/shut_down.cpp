#include "app/label/shut_down.h"

#include <QApplication>
#include <cerrno>
#include <string>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/label/file_commands.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/files.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::app {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

}  // namespace

bool saveLabelToItsPath(document::LabelDocument& document, FrameWindow* window) {
  if (document.documentOpen == 0) return false;
  if (document.currentFilePath.empty()) return saveAsCommand(document, window);
  if (!file::saveLabelFile(document.currentFilePath, document)) {
    reportSaveFailure(document.currentFilePath);
    return false;
  }
  markHistorySaved();
  return true;
}

void reportSaveFailure(const std::string& path) {
  const int error = errno;
  showMessage("文件保存失败！\n" + platform::gbkToUtf8(path) + "\n" + platform::fileErrorText(error),
              MessageIcon::Stop);
}

bool askSaveChanges(document::LabelDocument& document, FrameWindow* window) {
  if (document.documentOpen == 0 || document.documentModified == 0) return true;
  if (window && !window->canvasEnabled()) return true;
  MessageAnswer answer =
      showMessage("当前标签已经被修改，请问是否保存？", MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::No) return true;
  return saveLabelToItsPath(document, window);
}

bool canCloseMainWindow(FrameWindow& window) {
  if (frameState().startingUp || !askSaveChanges(window.designer().document(), &window)) return false;
  frameState().mainWindowClosing = true;
  return true;
}

std::function<void(int exitCode)>& programEnd() {
  static std::function<void(int)> end = [](int exitCode) { QApplication::exit(exitCode); };
  return end;
}

void exitCommand(document::LabelDocument& document, FrameWindow* window) {
  if (!askSaveChanges(document, window)) return;
  beforeExit();
  // exit, not quit: quit would close the main window and ask its question again.
  programEnd()(0);
}

std::string recoveryFilePath(const std::string& labelPath) {
  if (labelPath.empty()) return platform::programFolder() + "/recovery.qbx";
  std::string stem = labelPath;
  if (stem.size() > 4 && platform::toLowerAscii(stem).ends_with(".qbx")) stem.resize(stem.size() - 4);
  return stem + ".recovery.qbx";
}

bool fatalErrorHandler(document::LabelDocument& document, int /*errorNumber*/,
                       const std::string& /*errorText*/) {
  MessageAnswer answer = showMessage("程序异常错误，请及时联系我们！\n您是否保存之前的操作？",
                                     MessageIcon::Stop, MessageButtons::YesNo);
  if (answer == MessageAnswer::Yes && document.documentOpen) {
    // A label with a file is saved as 保存 saves it. One without asks for
    // no path while the program is failing: it goes to the recovery copy
    // in the program folder.
    if (!document.currentFilePath.empty()) {
      saveLabelToItsPath(document, nullptr);
    } else if (const std::string path = recoveryFilePath({}); !file::saveLabelFile(path, document)) {
      reportSaveFailure(path);
    }
  }
  beforeExit();
  return true;
}

void beforeExit() {}

}  // namespace qb::app

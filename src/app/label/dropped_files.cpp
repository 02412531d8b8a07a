#include "app/label/dropped_files.h"

#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/frame/blocking_windows.h"
#include "app/frame/designer.h"
#include "app/frame/frame_window.h"
#include "app/label/file_commands.h"
#include "app/label/shut_down.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "platform/ui/window_registry.h"

namespace qb::app {
namespace {

// The text the shell gives for the files of a drop.
std::string dropText(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() == 1) return platform::fromQString(urls.front().toLocalFile());
  std::string text;
  for (const QUrl& url : urls) text += platform::fromQString(url.toLocalFile()) + "\r\n";
  return text;
}

// The new-label window gives way to the dropped label.
void closeNewLabelWindow() {
  QWidget* w = platform::findWindow(platform::window::kNewLabelWindow);
  if (!w) return;
  if (auto* dialog = qobject_cast<QDialog*>(w))
    dialog->reject();
  else
    w->close();
}

}  // namespace

bool isOneLabelFile(const std::string& text) {
  if (text.empty() || text.find("\r\n") != std::string::npos) return false;
  return fileExtensionLower(text) == "qbx";
}

DroppedFiles::DroppedFiles(FrameWindow& window) : QObject(&window.widget()), window_(window) {
  window.widget().setAcceptDrops(true);
  window.widget().installEventFilter(this);
}

void DroppedFiles::handleFileDrop(const std::string& text) {
  if (dropsBlockedByWindow() || !isOneLabelFile(text)) return;
  LabelFileOpening opening(window_.designer());
  closeNewLabelWindow();
  // A modified label is offered for saving before it is replaced (by
  // another file or its own file read again), and cancelling keeps it.
  if (askSaveChanges(window_.designer().document(), &window_)) {
    // The file is read whole before the label changes: a file that does
    // not open leaves the current label, its objects and guides untouched.
    openLabelAndShow(window_, text);
  }
}

bool DroppedFiles::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_.widget()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (drag->mimeData() && drag->mimeData()->hasUrls()) drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData() && drop->mimeData()->hasUrls()) {
        drop->acceptProposedAction();
        handleFileDrop(dropText(*drop->mimeData()));
      }
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace qb::app

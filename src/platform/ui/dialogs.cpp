#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace qb::platform {
namespace {

QtDialogs& qtDialogs() {
  static QtDialogs instance;
  return instance;
}

Dialogs* installed = nullptr;

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// Closing a box by its frame counts as its most cautious answer.
MessageAnswer answerOf(int button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      break;
  }
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
}

}  // namespace

Dialogs& dialogs() { return installed ? *installed : qtDialogs(); }

Dialogs* installDialogs(Dialogs* replacement) {
  Dialogs* previous = installed;
  installed = replacement;
  return previous;
}

MessageAnswer QtDialogs::message(const MessageRequest& request) {
  QMessageBox box(qtIcon(request.icon), request.title, request.text, qtButtons(request.buttons),
                  QApplication::activeWindow());
  return answerOf(box.exec(), request.buttons);
}

std::optional<QString> QtDialogs::input(const InputRequest& request) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(request.title);
  box.setLabelText(request.prompt);
  box.setTextValue(request.defaultText);
  if (request.mode == InputMode::Password) box.setTextEchoMode(QLineEdit::Password);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

std::optional<QString> QtDialogs::chooseFile(const FileRequest& request) {
  QString start = request.folder;
  if (!request.fileName.isEmpty())
    start = start.isEmpty() ? request.fileName : start + "/" + request.fileName;
  QString path =
      request.save
          ? QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, start, request.filter)
          : QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, start, request.filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

MessageAnswer cautiousAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    default:
      return MessageAnswer::Cancel;
  }
}

}  // namespace qb::platform

#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/ui/file_list_columns.h"

namespace qb::platform {
namespace {

QtDialogs& qtDialogs() {
  static QtDialogs instance;
  return instance;
}

Dialogs* installed = nullptr;

QString& lastFolder() {
  static QString folder;
  return folder;
}

// Every file dialog, whichever set shows it, starts where the user last
// was: the folder of the file last chosen or of the label last opened or
// saved, unless the caller names a folder or a whole path.
class FolderKeepingDialogs : public Dialogs {
 public:
  MessageAnswer message(const MessageRequest& request) override { return target().message(request); }
  std::optional<QString> input(const InputRequest& request) override { return target().input(request); }
  std::optional<QString> chooseFile(const FileRequest& request) override {
    FileRequest started = request;
    if (started.folder.isEmpty() && QDir::isRelativePath(started.fileName)) started.folder = lastFolder();
    std::optional<QString> chosen = target().chooseFile(started);
    if (chosen && !chosen->isEmpty()) rememberDialogFolder(*chosen);
    return chosen;
  }
  ColourAnswer chooseColour(const ColourRequest& request) override { return target().chooseColour(request); }
  std::optional<QString> chooseFolder(const FolderRequest& request) override {
    return target().chooseFolder(request);
  }

 private:
  static Dialogs& target() { return installed ? *installed : qtDialogs(); }
};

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

QMessageBox::StandardButton qtButton(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok:
      return QMessageBox::Ok;
    case MessageAnswer::Cancel:
      return QMessageBox::Cancel;
    case MessageAnswer::Yes:
      return QMessageBox::Yes;
    case MessageAnswer::No:
      break;
  }
  return QMessageBox::No;
}

}  // namespace

Dialogs& dialogs() {
  static FolderKeepingDialogs keeping;
  return keeping;
}

void rememberDialogFolder(const QString& chosenFile) {
  if (!chosenFile.isEmpty()) lastFolder() = QFileInfo(chosenFile).absolutePath();
}

QString dialogFolder() { return lastFolder(); }

Dialogs* installDialogs(Dialogs* replacement) {
  Dialogs* previous = installed;
  installed = replacement;
  return previous;
}

MessageAnswer QtDialogs::message(const MessageRequest& request) {
  QMessageBox box(qtIcon(request.icon), request.title, request.text, qtButtons(request.buttons),
                  QApplication::activeWindow());
  if (request.defaultAnswer) box.setDefaultButton(qtButton(*request.defaultAnswer));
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

QString filterSuffix(const QString& filter) {
  const int star = filter.indexOf(QStringLiteral("*."));
  if (star < 0) return {};
  int end = star + 2;
  while (end < filter.size() && (filter[end].isLetterOrNumber())) ++end;
  return filter.mid(star + 2, end - star - 2);
}

QString withDefaultSuffix(const QString& path, const QString& defaultSuffix) {
  if (defaultSuffix.isEmpty() || path.isEmpty() || path.endsWith('/')) return path;
  if (path.mid(path.lastIndexOf('/') + 1).contains('.')) return path;
  return path + '.' + defaultSuffix;
}

std::optional<QString> QtDialogs::chooseFile(const FileRequest& request) {
  QString start = request.folder;
  if (!request.fileName.isEmpty())
    start = start.isEmpty() ? request.fileName : start + "/" + request.fileName;
  QFileDialog dialog(QApplication::activeWindow(), request.title, start, request.filter);
  dialog.setProxyModel(new FileListColumns(&dialog));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog adds the suffix before it tests the name (an open looks for
  // "a.qbx", a save asks before it replaces "a.qbx").
  dialog.setDefaultSuffix(request.defaultSuffix);
  QString suffix = request.defaultSuffix;
  if (request.suffixFollowsFilter) {
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &suffix](const QString& filter) {
                       suffix = filterSuffix(filter);
                       dialog.setDefaultSuffix(suffix);
                     });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString path = dialog.selectedFiles().front();
  if (path.isEmpty()) return std::nullopt;
  return withDefaultSuffix(path, suffix);
}

std::optional<QString> QtDialogs::chooseFolder(const FolderRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.prompt, request.initialFolder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The program's own dialog: the same on every desktop, and it has the
  // line in which a folder can be typed.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setProxyModel(new FileListColumns(&dialog));
  dialog.setOption(QFileDialog::ShowDirsOnly, !request.includeFiles);
  if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().front();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

namespace {

QColor qtColour(std::uint32_t rgb) {
  return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

std::uint32_t rgbOf(const QColor& c) {
  return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

}  // namespace

ColourAnswer cancelledColour(const ColourRequest& request) {
  ColourAnswer answer;
  answer.colour = request.colour.value_or(0);
  answer.customColours = request.customColours;
  return answer;
}

ColourAnswer QtDialogs::chooseColour(const ColourRequest& request) {
  QColorDialog dialog(qtColour(request.colour.value_or(0)), QApplication::activeWindow());
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, qtColour(request.customColours[size_t(i)]));
  if (request.position) dialog.move(*request.position);
  ColourAnswer answer = cancelledColour(request);
  if (dialog.exec() == QDialog::Accepted) {
    answer.ok = true;
    answer.colour = rgbOf(dialog.selectedColor());
  }
  for (int i = 0; i < 16; ++i) answer.customColours[size_t(i)] = rgbOf(QColorDialog::customColor(i));
  return answer;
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

#include "platform/ui/echo_dialogs.h"

#include <QGuiApplication>

#include "platform/printable_text.h"
#include "platform/program_messages.h"

namespace qb::platform {

bool displayAvailable() {
  const QString platform = QGuiApplication::platformName();
  return !platform.isEmpty() && platform != "offscreen" && platform != "minimal";
}

void EchoDialogs::echo(const QString& title, const QString& text) {
  // One line a message: the line breaks of a box's text become blanks.
  QString line = text;
  line.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
  // A name from outside in the text (a label's, a folder's) keeps its
  // control characters as escapes: none forges a line or drives the terminal.
  out_ << printableText((title.isEmpty() ? QString("Quilbar:") : title).toStdString()) << ' '
       << printableText(line.toStdString()) << std::endl;
}

MessageAnswer EchoDialogs::message(const MessageRequest& request) {
  echo(request.title, request.text);
  if (Dialogs* shown = showing(false)) return shown->message(request);
  return cautiousAnswer(request.buttons);
}

// The prompt only: a default text may be a password.
std::optional<QString> EchoDialogs::input(const InputRequest& request) {
  echo(request.title, request.prompt);
  const bool password = request.mode == InputMode::Password;
  if (Dialogs* shown = showing(password)) return shown->input(request);
  if (password) out_ << program_text::kProtectedLabelNoDisplay << std::endl;
  return std::nullopt;
}

std::optional<QString> EchoDialogs::chooseFile(const FileRequest& request) {
  echo(request.title, request.folder);
  if (Dialogs* shown = showing(false)) return shown->chooseFile(request);
  return std::nullopt;
}

ColourAnswer EchoDialogs::chooseColour(const ColourRequest& request) {
  if (Dialogs* shown = showing(false)) return shown->chooseColour(request);
  return cancelledColour(request);
}

std::optional<QString> EchoDialogs::chooseFolder(const FolderRequest& request) {
  echo(request.prompt, request.initialFolder);
  if (Dialogs* shown = showing(false)) return shown->chooseFolder(request);
  return std::nullopt;
}

}  // namespace qb::platform

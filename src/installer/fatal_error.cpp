/*
 * Hands a fatal message to the installed handler and returns, or, with none installed, prints it,
 * shows a box when a widgets application is running, and ends the process.
 */
#include "installer/fatal_error.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/printable_text.h"
#include "platform/ui/dialogs.h"

namespace qb::installer {

namespace {

FatalErrorHandler& handler() {
  static FatalErrorHandler h;
  return h;
}

}  // namespace

void showFatalError(const std::string& message) {
  if (handler()) {
    handler()(message);
    return;
  }
  std::fprintf(stderr, "quilbar-setup: %s\n", platform::printableText(message).c_str());
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    platform::MessageRequest box;
    box.text = QString::fromStdString(message);
    box.title = QStringLiteral("错误");
    box.icon = platform::MessageIcon::Stop;
    platform::dialogs().message(box);
  }
  // _Exit runs no destructors or exit handlers and need not write out buffered output, so every
  // stream is flushed by hand first.
  std::fflush(nullptr);
  std::_Exit(kFatalExitCode);
}

FatalErrorHandler setFatalErrorHandler(FatalErrorHandler replacement) {
  FatalErrorHandler old = std::move(handler());
  handler() = std::move(replacement);
  return old;
}

}  // namespace qb::installer

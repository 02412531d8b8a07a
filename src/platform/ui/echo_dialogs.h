#pragma once
// Dialogs for a run that scripts watch (print mode): every message box and
// input prompt is written as one line to a stream, so that a script sees
// why nothing was printed. Without a set that shows them (print mode has
// none, display or not) nobody could answer, so each is answered as a
// cautious user would and the run goes on.
#include <ostream>

#include "platform/ui/dialogs.h"

namespace qb::platform {

// Whether windows reach a screen: false on the offscreen and minimal
// platforms, where a modal dialog would wait for ever.
bool displayAvailable();

class EchoDialogs : public Dialogs {
 public:
  // `shown` (not owned) shows the dialogs; null: none is shown.
  EchoDialogs(Dialogs* shown, std::ostream& out) : shown_(shown), out_(out) {}

  MessageAnswer message(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  std::optional<QString> chooseFile(const FileRequest& request) override;
  ColourAnswer chooseColour(const ColourRequest& request) override;
  std::optional<QString> chooseFolder(const FolderRequest& request) override;

 private:
  void echo(const QString& title, const QString& text);

  Dialogs* shown_;
  std::ostream& out_;
};

}  // namespace qb::platform

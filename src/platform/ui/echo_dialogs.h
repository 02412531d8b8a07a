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

// Which dialogs `shown` shows: all, or only the password boxes (print mode
// in a desktop session, whose one window is a protected label's password).
enum class EchoShows { All, PasswordsOnly };

class EchoDialogs : public Dialogs {
 public:
  // `shown` (not owned) shows the dialogs; null: none is shown.
  EchoDialogs(Dialogs* shown, std::ostream& out, EchoShows shows = EchoShows::All)
      : shown_(shown), out_(out), shows_(shows) {}

  MessageAnswer message(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  std::optional<QString> chooseFile(const FileRequest& request) override;
  ColourAnswer chooseColour(const ColourRequest& request) override;
  std::optional<QString> chooseFolder(const FolderRequest& request) override;

 private:
  void echo(const QString& title, const QString& text);

  // The dialogs that show this kind of request, if any.
  Dialogs* showing(bool password) const { return shows_ == EchoShows::All || password ? shown_ : nullptr; }

  Dialogs* shown_;
  std::ostream& out_;
  EchoShows shows_;
};

}  // namespace qb::platform

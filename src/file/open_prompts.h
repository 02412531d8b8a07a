#pragma once
// The message boxes and the password box of opening a label. The frame
// shows them as real windows; tests answer them from a script. Texts are
// GBK and already in the UI language.

#include <string>

namespace qb::file {

class OpenPrompts {
 public:
  virtual ~OpenPrompts() = default;
  // A masked input box with this title and no prompt line; false when it
  // was cancelled or closed.
  virtual bool askPassword(const std::string& title, std::string& entered) = 0;
  // An error message box with the program's caption.
  virtual void showError(const std::string& message) = 0;
};

}  // namespace qb::file

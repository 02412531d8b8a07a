#pragma once
// A private X server (Xvfb) for a test that starts the program as a desktop
// session does: the program sees a display, where any window it opened
// would wait for a click.

#include <sys/types.h>

#include <optional>
#include <string>

namespace qb::apptest {

class PrivateDisplay {
 public:
  // Starts the server and waits (up to 30 s) until it is ready.
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // The display (":N") once the server is ready; nothing when it did not start.
  const std::optional<std::string>& display() const { return display_; }

 private:
  pid_t server_ = -1;
  int numbers_ = -1;
  std::optional<std::string> display_;
};

}  // namespace qb::apptest

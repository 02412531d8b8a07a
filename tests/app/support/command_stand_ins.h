#pragma once
#include "app/frame/command_registry.h"
// Handlers of a test's own in the place of the rooms' for the test's scope:
// a command that counts its runs, or none at all (as when the command's
// owner is not there). Each command's own handler comes back when the
// object goes.
#include <ostream>
#include <utility>
#include <vector>

namespace qb::app {

// A command in a test's failure message by its name.
inline void PrintTo(Command command, std::ostream* os) { *os << commandName(command); }

}  // namespace qb::app

namespace qb::apptest {

class CommandStandIns {
 public:
  CommandStandIns() = default;
  explicit CommandStandIns(app::Command command, app::CommandRegistry::Handler handler = {}) {
    replace(command, std::move(handler));
  }
  ~CommandStandIns();
  CommandStandIns(const CommandStandIns&) = delete;
  CommandStandIns& operator=(const CommandStandIns&) = delete;

  // `handler` (empty: none) runs for `command` until the end of the scope.
  void replace(app::Command command, app::CommandRegistry::Handler handler = {});

 private:
  std::vector<std::pair<app::Command, app::CommandRegistry::Handler>> saved_;
};

}  // namespace qb::apptest

// The declared commands whose windows are not built yet, each with the window
// that will register it. Running one logs it once and does nothing; the
// command test checks that each of them is still unregistered, so a line
// goes when its window comes.
//
// Every declared command is registered now. A command declared before its
// window exists gets a line {Command::name, "window, issue N"} in a table here.
#include <algorithm>

#include "app/frame/command_names.h"

namespace qb::app {

std::span<const CommandNotBuilt> commandsNotBuilt() { return {}; }

bool isCommandNotBuilt(Command command) {
  const std::span<const CommandNotBuilt> rows = commandsNotBuilt();
  return std::any_of(rows.begin(), rows.end(),
                     [command](const CommandNotBuilt& row) { return row.command == command; });
}

}  // namespace qb::app

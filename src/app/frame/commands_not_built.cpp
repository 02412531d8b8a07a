// The declared commands whose windows are not built yet, each with the window
// that will register it. Running one logs it once and does nothing; the
// command test checks that each of them is still unregistered, so a line
// goes when its window comes.
//
// Every declared command is registered now. A command declared before its
// window exists gets a line {cmd::name, "window, issue N"} in a table here.
#include "app/frame/command_names.h"

namespace qb::app {

std::span<const CommandNotBuilt> commandsNotBuilt() { return {}; }

}  // namespace qb::app

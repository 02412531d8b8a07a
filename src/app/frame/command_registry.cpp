/*
 * Keeps a handler and two optional conditions for each command, and runs the handler on request.
 * Changes to a handler or to its availability emit commandsChanged so that listeners can ask
 * again. The conditions only answer queries: running a command checks nothing but that a handler
 * exists.
 */
#include "app/frame/command_registry.h"

#include <string>

#include "platform/programming_errors.h"

namespace qb::app {
namespace {

std::string quoted(Command command) { return std::string("the command \"") + commandName(command) + "\""; }

}  // namespace

void CommandRegistry::install(Command command, Handler handler) {
  entry(command).handler = std::move(handler);
  emit commandsChanged();
}

void CommandRegistry::remove(Command command) {
  Handler& handler = entry(command).handler;
  // Removing a command that has no handler emits no signal.
  if (!handler) return;
  handler = nullptr;
  emit commandsChanged();
}

CommandRegistry::Handler CommandRegistry::exchange(Command command, Handler handler) {
  // A moved-from std::function has an unspecified value, so the slot is assigned again at once.
  Handler previous = std::move(entry(command).handler);
  entry(command).handler = std::move(handler);
  emit commandsChanged();
  return previous;
}

bool CommandRegistry::has(Command command) const { return static_cast<bool>(entry(command).handler); }

void CommandRegistry::setAvailability(Command command, std::function<bool()> available) {
  entry(command).available = std::move(available);
  emit commandsChanged();
}

bool CommandRegistry::available(Command command) const {
  const Entry& e = entry(command);
  // Without an availability condition a registered command counts as available; without a handler
  // the condition is not even called.
  return e.handler && (!e.available || e.available());
}

// Unlike the other setters this emits nothing, so a new condition shows only at the next actsNow
// query.
void CommandRegistry::setActsNow(Command command, std::function<bool(int)> acts) {
  entry(command).actsNow = std::move(acts);
}

bool CommandRegistry::actsNow(Command command, int argument) const {
  // An unavailable command answers false before its acts-now condition is called.
  if (!available(command)) return false;
  const std::function<bool(int)>& acts = entry(command).actsNow;
  return !acts || acts(argument);
}

bool CommandRegistry::run(Command command, int argument) const {
  if (!has(command)) {
    reportUnregistered(command);
    return false;
  }
  Handler handler = entry(command).handler;  // the command may replace its own entry
  handler(argument);
  return true;
}

bool CommandRegistry::runIfRegistered(Command command, int argument) const {
  // Testing first keeps an unregistered command from reaching run, which would report it.
  return has(command) && run(command, argument);
}

std::vector<Command> CommandRegistry::checkEveryCommandRegistered() const {
  std::vector<Command> missing;
  for (const CommandDeclaration& declared : declaredCommands()) {
    // A command listed as not built is passed over, so it is neither reported nor returned.
    if (has(declared.command) || isCommandNotBuilt(declared.command)) continue;
    missing.push_back(declared.command);
    platform::reportProgrammingError(quoted(declared.command) +
                                     " is declared in app/frame/command_table.inc" + " but its room (app/" +
                                     std::string(roomFolder(declared.room)) + ") did not register it");
  }
  return missing;
}

void CommandRegistry::reportUnregistered(Command command) {
  if (isCommandNotBuilt(command))
    platform::reportKnownGap(quoted(command) + " has no window yet");
  else
    platform::reportProgrammingError(quoted(command) + " is run but nothing registered it");
}

CommandRegistry& commands() {
  // Constructed on the first call, then the same object for every caller.
  static CommandRegistry registry;
  return registry;
}

}  // namespace qb::app

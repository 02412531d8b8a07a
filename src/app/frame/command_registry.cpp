#include "app/frame/command_registry.h"

namespace qb::app {

void CommandRegistry::registerCommand(const QString& name, Handler handler) {
  handlers_[name] = std::move(handler);
  emit commandsChanged();
}

void CommandRegistry::unregisterCommand(const QString& name) {
  if (handlers_.erase(name)) emit commandsChanged();
}

bool CommandRegistry::has(const QString& name) const { return handlers_.count(name) != 0; }

void CommandRegistry::setAvailability(const QString& name, std::function<bool()> available) {
  availability_[name] = std::move(available);
  emit commandsChanged();
}

bool CommandRegistry::available(const QString& name) const {
  if (!has(name)) return false;
  auto it = availability_.find(name);
  return it == availability_.end() || !it->second || it->second();
}

bool CommandRegistry::run(const QString& name, int argument) const {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  Handler handler = it->second;  // the command may replace its own entry
  handler(argument);
  return true;
}

CommandRegistry& commands() {
  static CommandRegistry registry;
  return registry;
}

}  // namespace qb::app

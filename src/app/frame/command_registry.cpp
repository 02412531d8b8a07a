#include "app/frame/command_registry.h"

#include "app/frame/command_names.h"
#include "platform/programming_errors.h"

namespace qb::app {
namespace {

void checkDeclared(const QString& name, const char* use) {
  if (!isDeclaredCommand(name))
    platform::reportProgrammingError("the command \"" + name.toStdString() + "\" is " + use +
                                     " but not declared in app/frame/command_table.inc");
}

}  // namespace

void CommandRegistry::registerCommand(const QString& name, Handler handler) {
  checkDeclared(name, "registered");
  handlers_[name] = std::move(handler);
  emit commandsChanged();
}

void CommandRegistry::unregisterCommand(const QString& name) {
  if (handlers_.erase(name)) emit commandsChanged();
}

bool CommandRegistry::has(const QString& name) const {
  checkDeclared(name, "asked for");
  return handlers_.count(name) != 0;
}

void CommandRegistry::setAvailability(const QString& name, std::function<bool()> available) {
  checkDeclared(name, "given an availability");
  availability_[name] = std::move(available);
  emit commandsChanged();
}

bool CommandRegistry::available(const QString& name) const {
  if (!has(name)) return false;
  auto it = availability_.find(name);
  return it == availability_.end() || !it->second || it->second();
}

void CommandRegistry::setActsNow(const QString& name, std::function<bool()> acts) {
  if (!acts) {
    actsNow_.erase(name);
    return;
  }
  actsNow_[name] = [acts = std::move(acts)](int) { return acts(); };
}

void CommandRegistry::setActsNowByArgument(const QString& name, std::function<bool(int argument)> acts) {
  actsNow_[name] = std::move(acts);
}

bool CommandRegistry::actsNow(const QString& name, int argument) const {
  if (!available(name)) return false;
  auto it = actsNow_.find(name);
  return it == actsNow_.end() || !it->second || it->second(argument);
}

bool CommandRegistry::run(const QString& name, int argument) const {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) {
    reportUnregistered(name);
    return false;
  }
  Handler handler = it->second;  // the command may replace its own entry
  handler(argument);
  return true;
}

bool CommandRegistry::runIfRegistered(const QString& name, int argument) const {
  return has(name) && run(name, argument);
}

std::vector<QString> CommandRegistry::registeredNames() const {
  std::vector<QString> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

void CommandRegistry::reportUnregistered(const QString& name) {
  if (!isDeclaredCommand(name)) {
    checkDeclared(name, "run");
  } else if (isCommandNotBuilt(name)) {
    platform::reportKnownGap("the command \"" + name.toStdString() + "\" has no window yet");
  } else {
    platform::reportProgrammingError("the command \"" + name.toStdString() +
                                     "\" is run but nothing registered it");
  }
}

CommandRegistry& commands() {
  static CommandRegistry registry;
  return registry;
}

}  // namespace qb::app

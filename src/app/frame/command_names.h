#pragma once
// The names of the command registry's commands, declared once in
// command_table.inc: code names a command as cmd::<name>, so that a
// misspelt name does not compile, and the registry refuses a name the table
// does not hold. The commands whose windows are not built yet are listed in
// commands_not_built.cpp with the window that will provide them.
#include <QString>
#include <span>

namespace qb::app {

namespace cmd {
#define QB_COMMAND(name, owner) inline constexpr char name[] = #name;
#include "app/frame/command_table.inc"
#undef QB_COMMAND
}  // namespace cmd

struct CommandDeclaration {
  const char* name;
  const char* owner;  // the file that registers it, or the window still to come
};

std::span<const CommandDeclaration> declaredCommands();
bool isDeclaredCommand(const QString& name);

struct CommandNotBuilt {
  const char* name;
  const char* provider;  // the window that will register it, and its issue
};

// The declared commands that nothing registers yet.
std::span<const CommandNotBuilt> commandsNotBuilt();
bool isCommandNotBuilt(const QString& name);

}  // namespace qb::app

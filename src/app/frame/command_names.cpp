/*
 * Builds the array of declared commands from the command table and answers name lookups by
 * scanning rows from the front.
 */
#include "app/frame/command_names.h"

#include <algorithm>

namespace qb::app {
namespace {

constexpr CommandDeclaration kDeclared[] = {
#define QB_COMMAND(name, owner) {cmd::name, owner},
#include "app/frame/command_table.inc"
#undef QB_COMMAND
};

// Works for any row type with a `name` member, so both lookups share it; an empty list gives
// false.
template <typename Row>
bool listed(std::span<const Row> rows, const QString& name) {
  return std::any_of(rows.begin(), rows.end(),
                     [&name](const Row& row) { return name == QLatin1String(row.name); });
}

}  // namespace

std::span<const CommandDeclaration> declaredCommands() { return kDeclared; }

bool isDeclaredCommand(const QString& name) { return listed(declaredCommands(), name); }

bool isCommandNotBuilt(const QString& name) { return listed(commandsNotBuilt(), name); }

}  // namespace qb::app

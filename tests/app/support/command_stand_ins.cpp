#include "support/command_stand_ins.h"

#include "app/frame/command_registry.h"

namespace qb::apptest {

void CommandStandIns::replace(app::Command command, app::CommandRegistry::Handler handler) {
  saved_.emplace_back(command, app::commands().exchange(command, std::move(handler)));
}

CommandStandIns::~CommandStandIns() {
  // The latest first, so that a command replaced twice gets its own back.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    app::commands().exchange(it->first, std::move(it->second));
}

}  // namespace qb::apptest

#include "app/data_sources/data_source_commands.h"

#include "app/canvas/canvas_host.h"
#include "app/data_sources/data_source_combos.h"
#include "app/data_sources/data_source_panel.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"

namespace qb::app {

void registerDataSourceCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::refillDataSourceCombos, [](int skipRedraw) {
    if (CanvasHost* w = currentCanvasHost()) refillDataSourceCombos(*w, skipRedraw != 0);
  });
  r.registerCommand(cmd::refreshDataSourceTree, [](int) {
    if (CanvasHost* w = currentCanvasHost()) refreshDataSourceTree(*w);
  });
  r.registerCommand(cmd::refreshAllConnections, [](int) { refreshAllConnections(); });
}

}  // namespace qb::app

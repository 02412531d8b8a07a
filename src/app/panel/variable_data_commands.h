#pragma once
// The variable-data windows of the frame: the combined-data window opened by
// the content panels and the interface-variables window of the Tools menu.
#include "editor/content/content_route.h"

namespace qb::app {

// What the content panels ask of the frame.
editor::ContentRouteHooks contentRouteHooks();

void registerVariableDataCommands();

}  // namespace qb::app

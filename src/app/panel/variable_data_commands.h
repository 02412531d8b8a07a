#pragma once
// The variable-data windows of the frame: the combined-data window opened by
// the content panels and the interface-variables window of the Tools menu.
#include "app/frame/frame_window.h"
#include "editor/content/content_route.h"

class QWidget;

namespace qb::app {

class Designer;

// What the content panels ask of the frame.
editor::ContentRouteHooks contentRouteHooks(Designer& designer, QWidget* parent);

void registerVariableDataCommands(Designer& designer, const FrameWindowSource& frame);

}  // namespace qb::app

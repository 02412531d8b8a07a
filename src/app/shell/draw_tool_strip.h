#pragma once
// 画图工具条组件, the draw-tool strip beside the canvas: the pointer and one
// button per drawing tool. A click chooses the tool the next gesture on the
// canvas draws with (selectDrawTool of app/canvas/draw_tool_choice.h); the
// buttons are exclusive.
#include "app/canvas/draw_tool_choice.h"
#include "app/canvas/draw_tools.h"

class QToolBar;

namespace qb::app {

class CanvasHost;

// The strip's buttons choose the tool on `window`, the strip's own.
void buildDrawToolStrip(QToolBar* strip, CanvasHost& window);

}  // namespace qb::app

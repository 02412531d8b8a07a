#pragma once
// 画图工具条组件, the draw-tool strip beside the canvas: the pointer and one
// button per drawing tool. A click chooses the tool the next gesture on the
// canvas draws with; the buttons are exclusive, and resetToolToPointer puts
// the strip back on the pointer.
#include "app/canvas/draw_tools.h"

class QToolBar;

namespace qb::app {

void buildDrawToolStrip(QToolBar* strip);

// selectDrawTool: the strip's button `index` chosen.
void selectDrawTool(int index);
void resetToolToPointer();

// Registers selectDrawTool and resetToolToPointer.
void registerDrawToolCommands();

}  // namespace qb::app

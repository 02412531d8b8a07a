#pragma once
// Choosing the tool the next gesture on the canvas draws with: the button of
// 画图工具条组件 checked, the canvas's cursor and the panel's page made
// ready for the tool. The strip's buttons choose by their index (the order
// of drawToolButtons); resetToolToPointer puts the strip back on the pointer.
namespace qb::app {

class CanvasHost;

// The strip's button `index` of `window` chosen; without an open label, or
// with the canvas disabled, the strip stays on the pointer.
void selectDrawTool(CanvasHost& window, int index);
void resetToolToPointer(CanvasHost& window);

}  // namespace qb::app

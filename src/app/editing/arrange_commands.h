#pragma once
// The align toolbar's commands (align, centre, distribute, same size, the
// drawing order, lock), the area-centre pick that a drag on the canvas
// ends, the layer menu's order entries and the palette's colouring of the
// selection, as the frame runs them on the program's canvas editor.
namespace qb::app {

// One button of the align toolbar by its code; codes without an operation
// only refresh the position readout. One undo snapshot after a change.
void runAlignToolbarCommand(int code);
// 区域居中对齐: the next drag on the canvas picks the area to centre in.
void startAreaCentrePick();
// The end of that drag (the canvas's release runs it by name): the current
// object or the selection centred between the press and the last mouse
// position; the operation records its own snapshot.
void centreInDraggedArea();

void registerArrangeCommands();

}  // namespace qb::app

#pragma once
// The frame's commands of the two-dimensional code page.
namespace qb::app {

// "stepCode2DModuleSize" (argument: the direction): the module-size
// spinner's step, also taken by the size spinners for a code with the pixel
// driver; the windows of the code page's buttons and of a double click on a
// code (the MaxiCode window, the GS1 identifiers, the content assistant, the
// text settings), each for the current code.
void registerCode2DCommands();

}  // namespace qb::app

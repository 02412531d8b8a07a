#pragma once
// The commands of the two-dimensional code page.
namespace qb::app {

class Designer;

// The windows of the code page's buttons and of a double click on a code
// (the MaxiCode window, the GS1 identifiers, the content assistant, the
// text settings), each for the current code.
void registerCode2DCommands(Designer& designer);

}  // namespace qb::app

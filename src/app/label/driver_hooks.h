#pragma once
// The printer driver's decisions as the main window shows them: questions
// and notices in message boxes, the barcode panel's magnification and ratio
// combos and module boxes, the canvas drawn again with an undo step.
#include "print/run/driver_resolution.h"

namespace qb::app {

class FrameWindow;

// Over the panel of the main window `window` (nullptr: no panel to show
// the decisions in, only the questions, the notices and the redraw).
print::DriverHooks frameDriverHooks(FrameWindow* window);
// The questions and notices alone, for a print without the designer.
print::DriverHooks messageDriverHooks();

}  // namespace qb::app

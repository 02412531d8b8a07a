#pragma once
// The printer driver's decisions as the main window shows them: questions
// and notices in message boxes, the barcode panel's magnification and ratio
// combos and module boxes, the canvas drawn again with an undo step.
#include "print/run/driver_resolution.h"

namespace qb::app {

print::DriverHooks frameDriverHooks();
// The questions and notices alone, for a print without the designer.
print::DriverHooks messageDriverHooks();

}  // namespace qb::app

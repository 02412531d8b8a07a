#pragma once
// The frame's print button, print menu and new-label defaults served by the
// print engine.

namespace qb::app {

// Installs the print engine as the frame's print service and registers
// "newLabelFromDefaults". Called once the frame's commands exist.
void installPrinting();

}  // namespace qb::app

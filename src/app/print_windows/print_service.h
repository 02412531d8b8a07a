#pragma once
// The frame's print button, print menu and new-label defaults served by the
// print engine.

#include <string>

namespace qb::app {

// The printer the frame's print commands print to (GBK); empty: the default
// printer. It lasts for the session.
void setFramePrinter(const std::string& gbkName);
const std::string& framePrinter();

// Installs the print engine as the frame's print service. Called once the
// frame's commands exist.
void installPrinting();

}  // namespace qb::app

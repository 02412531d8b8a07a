#pragma once
// The windows that hold the designer's canvas keys and file drops back while
// they exist: the keyboard filter acts only on Esc while one of them is
// there, and a label file dropped on the main window is ignored. Which
// windows block is a column of the window table (platform/ui/window_table.inc).

namespace qb::app {

// Whether a window that blocks the canvas keys exists now.
bool keysBlockedByWindow();
// Whether a window that blocks dropped files exists now.
bool dropsBlockedByWindow();

}  // namespace qb::app

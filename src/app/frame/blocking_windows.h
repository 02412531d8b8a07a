#pragma once
// The windows that hold the designer's canvas keys and file drops back while
// they exist: the keyboard filter acts only on Esc while one of them is
// there, and a label file dropped on the main window is ignored. Windows are
// named by their captions, which are their objectNames.
#include <span>

namespace qb::app {

struct BlockingWindow {
  const char* caption;
  bool blocksKeys;
  bool blocksDrops;
};

std::span<const BlockingWindow> blockingWindows();

// Whether a window that blocks the canvas keys exists now.
bool keysBlockedByWindow();
// Whether a window that blocks dropped files exists now.
bool dropsBlockedByWindow();

}  // namespace qb::app

/*
 * Holds the one FrameServices the owners fill, and redraws through it once it is filled.
 */
#include "app/frame/services.h"

namespace qb::app {

FrameServices& services() {
  static FrameServices instance;
  return instance;
}

bool redrawDesignCanvas() {
  const std::function<void()>& redraw = services().redrawCanvas;
  if (!redraw) return false;
  redraw();
  return true;
}

}  // namespace qb::app

#pragma once
// The drawing tools in the order of the draw-tool strip (画图工具条组件):
// the pointer and one button per tool, each with the tool it chooses. The
// canvas finds a tool's button by it; the strip is built from it.
#include <span>

#include "platform/ui/control_names.h"

namespace qb::app {

struct DrawToolButton {
  platform::ControlName name;  // objectName
  const char* caption;         // tooltip and accessible name
  int tool;                    // DrawTool: the ObjectType drawn, 0 the pointer
};

// In the strip's order; a button's index is its position.
std::span<const DrawToolButton> drawToolButtons();

}  // namespace qb::app

#pragma once
// A device that says a grid of modules at once (the PDF page writer) takes
// the grid, in device pixels, right before a painter fills the grid's area
// on it, and draws the modules in place of that fill: what the painter
// hands its paint engine is a plain rectangle.

#include "platform/gdi/geometry/module_grid.h"

namespace qb::platform::gdi {

class ModuleGridSink {
 public:
  virtual ~ModuleGridSink() = default;
  // False when the device cannot say this grid at once: the caller then
  // fills the modules itself.
  virtual bool expectModuleGrid(const ModuleGrid& deviceGrid) = 0;
};

}  // namespace qb::platform::gdi

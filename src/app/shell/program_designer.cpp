#include "app/frame/designer.h"

namespace qb::app {

// Made here, at the top, once: the main window, the rooms' commands and
// print mode's start are handed it from here. Tests that build windows of
// their own share it, as the program's windows do.
Designer& programDesigner() {
  static Designer designer;
  return designer;
}

}  // namespace qb::app

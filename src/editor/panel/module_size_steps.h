#pragma once
// The module boxes of the barcode page (the narrow width) and of the code
// page (the module size): their spinners step whole mils, or whole printer
// dots with the pixel driver, and Enter snaps what was typed to the dots;
// neither changes the box while the page shows no object. The rows of the
// two boxes take these as their steps by the design they are edited in.
#include <QString>
#include <optional>

#include "editor/panel/value_bindings.h"

namespace qb::editor {

// The width box's text after a step from `shown`: −1 a step down, any
// other direction up; never below 2 mils (one dot with the pixel driver).
std::optional<QString> steppedModuleWidth(const render::DesignContext& design, double shown, int direction);
// The same for the code's module size.
std::optional<QString> steppedModuleSize(const render::DesignContext& design, double shown, int direction);
// Either box's text once Enter is pressed: with the pixel driver the
// typed number snapped to the printer's dots; else the box as it is.
std::optional<QString> moduleEntered(const render::DesignContext& design, double typed);

// A module box's row: a number of mils shown as a plain number, stepped by
// `step` and snapped on Enter by the design.
template <class Record, class Change>
Binding<Record, Change> moduleBoxRow(platform::ControlName box, const char* member,
                                     double (*read)(const Record&), void (*write)(Change&, double),
                                     std::optional<QString> (*step)(const render::DesignContext&, double,
                                                                    int)) {
  return {.control = box,
          .member = member,
          .kind = BoundControl::Number,
          .read = read,
          .write = write,
          .effects = kNoEffect,
          .decimals = kPlainNumber,
          .stepByDesign = step,
          .enterByDesign = moduleEntered};
}

}  // namespace qb::editor

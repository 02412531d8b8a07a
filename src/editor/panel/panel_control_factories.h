#pragma once
// The property panel's controls made from their table rows: one factory per
// control kind, and the height each kind takes on a page.
#include <string>

#include "editor/panel/page_tables.h"

class QButtonGroup;
class QWidget;

namespace qb::editor {

// The panel's metrics, in pixels: a row, a one-line box, the margin of a page.
inline constexpr int kPanelRowHeight = 24;
inline constexpr int kPanelBoxHeight = 22;
inline constexpr int kPanelMargin = 4;

// What a factory needs of the page it builds into.
class ControlPlacement {
 public:
  // The exclusive group of the row's radio buttons (its parent and group number).
  virtual QButtonGroup* radioGroup(const ControlEntry& entry, QWidget* parent) = 0;
  // A container later rows place controls into, at `place`.
  virtual void addContainer(const ControlPlace& place, QWidget* container) = 0;

 protected:
  ~ControlPlacement() = default;
};

// The height of the row's control on its page.
int panelControlHeight(const ControlEntry& entry);

// The row's control in `parent`, named and captioned as the row says.
QWidget* createPanelControl(const ControlEntry& entry, QWidget* parent, ControlPlacement& placement);

}  // namespace qb::editor

#pragma once
// A font-size combo read as a size in points: an empty box is 11, a typed
// text the first item that begins with it ("小" is 小初), anything else the
// number it begins with.
#include "platform/ui/control_names.h"

namespace qb::editor {

class PanelControls;

// The combo shows the size as it is read: an empty box "11", a text that
// begins an item that item.
void showFontSizeAsRead(PanelControls& c, platform::ControlName combo);
// The size the combo holds, once shown as read; the item chosen is taken as
// it is.
int fontSizeShown(const PanelControls& c, platform::ControlName combo);
// readFontSizeCombo: both, the size returned.
int readFontSizeCombo(PanelControls& c, platform::ControlName combo);

}  // namespace qb::editor

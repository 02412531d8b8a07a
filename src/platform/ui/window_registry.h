#pragma once
// The program's windows found by their names. A window exists from its
// creation until it is destroyed, whether it is shown or hidden, modal or
// not; every window of the program carries its name from window_names.h as
// its objectName, so that name finds it in every UI language.
#include <span>

#include "platform/ui/window_names.h"

class QWidget;

namespace qb::platform {

// The existing window named `name`; nullptr when there is none.
QWidget* findWindow(const WindowName& name);
bool windowExists(const WindowName& name);
// Whether any window of the table that `wanted` picks exists.
bool anyWindowExists(bool (WindowName::*wanted)() const);

}  // namespace qb::platform

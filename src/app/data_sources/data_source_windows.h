#pragma once
// The data-source windows, one modal window per kind of source. A window
// always edits the definition of the current data-source object and never
// adds one; the wizard prepares the object and then opens the window of the
// kind the user chose.

#include "app/frame/frame_window.h"

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class Designer;

// Opens the window of `kind` (a DataSourceKind code; a code outside 1 to 11
// opens the text-file window) for the current object of `document`, owned
// by `owner` (standing alone without one). False when the current object is
// no data-source object or the kind has no window.
bool openDataSourceWindow(document::LabelDocument& document, int kind, QWidget* owner = nullptr);

// "openDataSourceWindow", the argument being the kind: the window opens
// over the main window, for the designer's label.
void registerDataSourceWindowCommands(Designer& designer, const FrameWindowSource& frame);

}  // namespace qb::app

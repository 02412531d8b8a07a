#pragma once
// The linear barcode page's control events, answered as one panel route:
// each handler reads its control and hands the one changed value to the
// barcode change, the EAN/UPC change, the data commit or the type change;
// a few keep their neighbours in step or write the serial settings.
#include "editor/properties/panel_events.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// True for the events of the page's controls, which it has handled.
bool linearPanelEvent(editor::CanvasEditor& editor, const editor::PanelEvent& event);

// The narrow module width's spinner stepped as if clicked: direction −1 a
// step down, any other value up.
void stepBarcodeModuleWidth(editor::CanvasEditor& editor, int direction);
// The route for PanelEvents::addRoute.
editor::PanelRoute linearPanelRoute(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui

#pragma once
// The code page's control events: one route of the property panel that
// answers the two-dimensional page's controls, each turned into its change
// of the current code.

namespace qb::editor {
class CanvasEditor;
class PanelEvents;
struct PanelEvent;
}  // namespace qb::editor

namespace qb::barcode_ui {

// The handler of one event of the page; false for a control this page does
// not own (or an event it does not answer).
bool routeCode2DEvent(editor::CanvasEditor& editor, const editor::PanelEvent& event);

// The module size box's spinner stepped as if clicked (direction −1 down,
// any other value up), and its Enter pressed.
void stepCode2DModuleSize(editor::CanvasEditor& editor, int direction);
void commitCode2DModuleSize(editor::CanvasEditor& editor);
// Adds the page's route to the panel's events (Enter in the data box and
// leaving it commit the data).
void connectCode2DPanel(editor::PanelEvents& events, editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui

#pragma once
// Connects the user events of the panel's widgets to the panel's handlers.
class QWidget;

namespace qb::editor {

class PanelEvents;
struct ControlEntry;

// `root` holds the pages built by buildPropertyPages; `events` outlives them.
void connectPanelEvents(QWidget* root, PanelEvents& events);
// One control built elsewhere from its entry, connected as the pages' are.
void connectPanelControl(QWidget* control, const ControlEntry& entry, PanelEvents& events);

}  // namespace qb::editor

#pragma once
// Connects the user events of the panel's widgets to the panel's handlers.
class QWidget;

namespace qb::editor {

class PanelEvents;

// `root` holds the pages built by buildPropertyPages; `events` outlives them.
void connectPanelEvents(QWidget* root, PanelEvents& events);

}  // namespace qb::editor

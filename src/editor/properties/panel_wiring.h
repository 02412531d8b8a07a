#pragma once
// Connects the user events of the panel's widgets to the panel's handlers.
#include <QObject>
#include <memory>

class QWidget;

namespace qb::editor {

class PanelEvents;
struct ControlEntry;

// `root` holds the pages built by buildPropertyPages. The returned object
// holds the filters that watch the text boxes' keys and focus; it goes
// before `events` does, since a box still loses its focus while the window
// that holds it closes.
std::unique_ptr<QObject> connectPanelEvents(QWidget* root, PanelEvents& events);
// One control built elsewhere from its entry, connected as the pages' are.
void connectPanelControl(QWidget* control, const ControlEntry& entry, PanelEvents& events);

}  // namespace qb::editor

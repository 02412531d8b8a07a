#pragma once
// The main window's typed-geometry boxes wired to their handlers: the
// total-size boxes 属性_总宽框 / 属性_总高框 (Enter, losing the focus,
// spinners, the wheel), the X/Y status boxes 状左边框 / 状顶边框 (Enter, and
// the whole text selected on focus).
#include <QObject>
#include <memory>

namespace qb::editor {
class PanelEvents;
}

namespace qb::app {

class MainWindow;

// The connections and event filters live as long as the object returned,
// which must go before `events` does.
std::unique_ptr<QObject> connectGeometryBoxes(MainWindow& window, editor::PanelEvents& events);

}  // namespace qb::app

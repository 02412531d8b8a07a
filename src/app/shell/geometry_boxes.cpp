/*
 * Wires four line edits of the main window to the panel's handlers. Signals carry Enter and the
 * spinner steps; an event filter carries focus and wheel, for which QLineEdit has no signals. All
 * of it hangs on one owner object, as connection context or as child, so deleting that object cuts
 * every path at once. A box the window does not have is skipped.
 */
#include "app/shell/geometry_boxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/panel_events.h"

namespace qb::app {
namespace {

// The events of one box that Qt does not offer as signals.
class BoxEvents : public QObject {
 public:
  struct Handlers {
    // An empty handler leaves its event to the box.
    std::function<void()> focusOut, focusIn, wheel;
  };
  BoxEvents(QLineEdit* box, Handlers handlers, QObject* owner)
      : QObject(owner), handlers_(std::move(handlers)) {
    box->installEventFilter(this);
  }
  // Runs before the box itself sees the event. Focus events are passed on after the handler, so
  // the box still shows and hides its caret; only a wheel that has a handler is swallowed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusOut:
        if (handlers_.focusOut) handlers_.focusOut();
        break;
      case QEvent::FocusIn:
        if (handlers_.focusIn) handlers_.focusIn();
        break;
      case QEvent::Wheel:
        if (handlers_.wheel) {
          handlers_.wheel();
          return true;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Handlers handlers_;
};

void connectSizeBox(MainWindow& window, editor::PanelEvents& events, platform::ControlName name,
                    bool wheelToCanvas, QObject* owner) {
  auto* box = window.control<QLineEdit>(name);
  if (!box) return;
  const platform::ControlName control = name;
  editor::PanelEvents* e = &events;
  QObject::connect(box, &QLineEdit::returnPressed, owner, [e, control] { e->sizeBoxEnter(control); });
  // The cast gives null when the box does not sit directly in a SpinEdit, and then there are no
  // steps to connect.
  if (auto* spin = qobject_cast<editor::SpinEdit*>(box->parentWidget()))
    QObject::connect(spin, &editor::SpinEdit::stepped, owner,
                     [e, control](int d) { e->sizeBoxStep(control, d); });
  BoxEvents::Handlers handlers;
  handlers.focusOut = [e, control] { e->sizeBoxFocusLost(control); };
  // The width box's wheel only hands the focus to the canvas.
  if (wheelToCanvas) handlers.wheel = [&window] { window.focusCanvas(); };
  // The owner deletes the filter, and Qt drops a deleted filter from the box by itself.
  new BoxEvents(box, handlers, owner);
}

void connectPositionBox(MainWindow& window, editor::PanelEvents& events, platform::ControlName name,
                        QObject* owner) {
  auto* box = window.control<QLineEdit>(name);
  if (!box) return;
  editor::PanelEvents* e = &events;
  QObject::connect(box, &QLineEdit::returnPressed, owner, [e] { e->positionBoxEnter(); });
  // The timer below has the box as its context, so it lapses if the box is destroyed first.
  BoxEvents::Handlers handlers;
  // After the click that gave the focus has placed the caret.
  handlers.focusIn = [box] { QTimer::singleShot(0, box, [box] { box->selectAll(); }); };
  new BoxEvents(box, handlers, owner);
}

}  // namespace

std::unique_ptr<QObject> connectGeometryBoxes(MainWindow& window, editor::PanelEvents& events) {
  // The boxes outlive the handlers: a box that loses the focus while the
  // window is taken down must not reach them.
  auto owner = std::make_unique<QObject>();
  connectSizeBox(window, events, main_window::属性_总宽框, true, owner.get());
  connectSizeBox(window, events, main_window::属性_总高框, false, owner.get());
  connectPositionBox(window, events, main_window::状左边框, owner.get());
  connectPositionBox(window, events, main_window::状顶边框, owner.get());
  return owner;
}

}  // namespace qb::app

#include "editor/properties/panel_wiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolBar>
#include <functional>
#include <memory>

#include "editor/panel/colour_well.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/panel_events.h"
#include "platform/ui/named_controls.h"

namespace qb::editor {
namespace {

// Enter in a combo's edit box is the control's own key event; the combo's
// own handling (choosing or adding an item) is left out.
class EnterKeyFilter : public QObject {
 public:
  EnterKeyFilter(QObject* parent, std::function<void()> onEnter)
      : QObject(parent), onEnter_(std::move(onEnter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        onEnter_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onEnter_;
};

// The panel's text boxes take one line of data each: Enter stores it and
// is not typed into the box, Tab goes on to the next control, and leaving
// the box keeps what was typed there.
class TextBoxKeys : public QObject {
 public:
  TextBoxKeys(QObject* owner, QTextEdit* box, PanelEvents& events, platform::ControlName name)
      : QObject(owner), events_(events), name_(name) {
    box->setTabChangesFocus(true);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        events_.enterKey(name_);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      events_.focusLost(name_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  PanelEvents& events_;
  platform::ControlName name_;
};

void connectControl(QWidget* w, const ControlEntry& entry, PanelEvents& events, QObject* filters) {
  const platform::ControlName name = entry.name;
  PanelEvents* e = &events;
  switch (entry.kind) {
    case ControlKind::Combo:
    case ControlKind::EditCombo: {
      auto* combo = qobject_cast<QComboBox*>(w);
      QObject::connect(combo, &QComboBox::activated, combo, [e, name](int) { e->itemSelected(name); });
      if (QLineEdit* edit = combo->lineEdit()) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        edit->installEventFilter(new EnterKeyFilter(edit, [e, name] { e->enterKey(name); }));
      }
      break;
    }
    case ControlKind::Spin: {
      auto* edit = qobject_cast<QLineEdit*>(w);
      if (auto* spin = qobject_cast<SpinEdit*>(w->parentWidget()))
        QObject::connect(spin, &SpinEdit::stepped, spin, [e, name](int d) { e->spinner(name, d); });
      QObject::connect(edit, &QLineEdit::returnPressed, edit, [e, name] { e->enterKey(name); });
      QObject::connect(edit, &QLineEdit::textChanged, edit, [e, name] { e->textChanged(name); });
      break;
    }
    case ControlKind::Edit: {
      auto* edit = qobject_cast<QLineEdit*>(w);
      QObject::connect(edit, &QLineEdit::returnPressed, edit, [e, name] { e->enterKey(name); });
      QObject::connect(edit, &QLineEdit::textChanged, edit, [e, name] { e->textChanged(name); });
      break;
    }
    case ControlKind::TextBox: {
      auto* box = qobject_cast<QTextEdit*>(w);
      box->installEventFilter(new TextBoxKeys(filters, box, events, name));
      break;
    }
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Button: {
      auto* button = qobject_cast<QAbstractButton*>(w);
      QObject::connect(button, &QAbstractButton::clicked, button, [e, name] { e->clicked(name); });
      break;
    }
    case ControlKind::Colour: {
      auto* well = qobject_cast<ColourWell*>(w);
      QObject::connect(well, &ColourWell::colourChosen, well, [e, name] { e->colourChanged(name); });
      break;
    }
    case ControlKind::Picture: {
      auto* picture = qobject_cast<ClickPicture*>(w);
      QObject::connect(picture, &ClickPicture::pressed, picture, [e, name] { e->picturePressed(name); });
      break;
    }
    case ControlKind::Toolbar: {
      auto* bar = qobject_cast<QToolBar*>(w);
      QObject::connect(bar, &QToolBar::actionTriggered, bar, [e, name, bar](QAction* action) {
        int index = 0;
        for (QAction* a : bar->actions()) {
          if (a == action) break;
          if (!a->isSeparator()) ++index;
        }
        e->toolbarButton(name, index);
      });
      break;
    }
    default:
      break;
  }
}

}  // namespace

void connectPanelControl(QWidget* control, const ControlEntry& entry, PanelEvents& events) {
  connectControl(control, entry, events, control);
}

std::unique_ptr<QObject> connectPanelEvents(QWidget* root, PanelEvents& events) {
  auto filters = std::make_unique<QObject>();
  for (const PageTable& page : propertyPages())
    for (const ControlEntry& entry : page.controls) {
      if (entry.name.empty()) continue;
      if (QWidget* w = platform::findControl<QWidget>(*root, entry.name))
        connectControl(w, entry, events, filters.get());
    }
  return filters;
}

}  // namespace qb::editor

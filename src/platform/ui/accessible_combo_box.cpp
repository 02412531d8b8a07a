#include "platform/ui/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace qb::platform {

namespace {

// The current item is also its text, read only, as a reader asks for the
// text a combo shows.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTextInterface over the current item.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return int(shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    // The widget's accessible name, or the label whose buddy it is.
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view() && combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.editable = combo()->isEditable();
    s.hasPopup = true;
    return s;
  }

  // The typing box of an editable list, then the list the popup shows.
  int childCount() const override { return (editBox() ? 1 : 0) + (combo()->view() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    QObject* children[2] = {editBox(), combo()->view()};
    int seen = 0;
    for (QObject* c : children)
      if (c && seen++ == index) return QAccessible::queryAccessibleInterface(c);
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* mine = this->child(i); mine && child && mine->object() == child->object())
        return i;
    return -1;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (combo()->isEnabled()) combo()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
  QString shown() const {
    return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
  }
  QLineEdit* editBox() const { return combo()->isEditable() ? combo()->lineEdit() : nullptr; }
};

}  // namespace

QAccessibleInterface* accessibleComboBox(QWidget* comboBox) { return new ComboBoxAccessible(comboBox); }

}  // namespace qb::platform

#include "platform/ui/accessible_popups.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "platform/ui/accessible_names.h"

namespace qb::platform {
namespace {

constexpr const char* kOwnsPopups = "qbOwnsPopupMenus";

// The owner's own face, and the menu it shows as one more child.
class PopupOwnerAccessible : public QAccessibleWidget {
 public:
  explicit PopupOwnerAccessible(QWidget* w) : QAccessibleWidget(w) {}

  void showing(QMenu* menu) { menu_ = menu; }

  int childCount() const override { return QAccessibleWidget::childCount() + (shownMenu() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    if (index == own && shownMenu()) return QAccessible::queryAccessibleInterface(menu_.data());
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && shownMenu() && child->object() == menu_.data()) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  QMenu* shownMenu() const { return menu_ && menu_->isVisible() ? menu_.data() : nullptr; }
  QPointer<QMenu> menu_;
};

}  // namespace

void ownPopupMenus(QWidget& owner) {
  installAccessibleRoles();
  owner.setProperty(kOwnsPopups, true);
}

void popUpMenuOf(QWidget& owner, QMenu& menu, const QPoint& at) {
  if (auto* face = dynamic_cast<PopupOwnerAccessible*>(QAccessible::queryAccessibleInterface(&owner)))
    face->showing(&menu);
  menu.popup(at);
}

QAccessibleInterface* popupOwnerAccessible(QObject* object) {
  if (!object || !object->isWidgetType() || !object->property(kOwnsPopups).toBool()) return nullptr;
  return new PopupOwnerAccessible(static_cast<QWidget*>(object));
}

}  // namespace qb::platform

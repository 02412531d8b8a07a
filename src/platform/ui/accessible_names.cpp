#include "platform/ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

namespace qb::platform {
namespace {

bool operable(const QWidget* w) {
  if (qobject_cast<const QHeaderView*>(w)) return false;
  // A combo's edit box and drop-down list are named by the combo.
  if (qobject_cast<const QComboBox*>(w->parentWidget())) return false;
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w);
}

QString accessibleNameOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace

void nameUnnamedControls(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Qt's own helpers (toolbar and menu-bar extension arrows) are named qt_….
    if (!operable(w) || w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_"))) continue;
    if (accessibleNameOf(w).trimmed().isEmpty()) w->setAccessibleName(w->objectName());
  }
}

}  // namespace qb::platform

#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QWidget>

namespace qb::platform {

void nameWindow(QWidget& widget, const WindowName& name) { widget.setObjectName(name.text()); }

QWidget* findWindow(const WindowName& name) {
  if (!qApp) return nullptr;
  const QString wanted = name.text();
  // topLevelWidgets lists every window, also those with a parent.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == wanted) return w;
  return nullptr;
}

bool windowExists(const WindowName& name) { return findWindow(name) != nullptr; }

bool anyWindowExists(bool (WindowName::*wanted)() const) {
  if (!qApp) return false;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows) {
    const QString name = w->objectName();
    if (name.isEmpty()) continue;
    for (const WindowName& row : kWindowNames)
      if ((row.*wanted)() && name == row.text()) return true;
  }
  return false;
}

}  // namespace qb::platform

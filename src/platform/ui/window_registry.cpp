#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QWidget>

namespace qb::platform {

QWidget* findWindow(const QString& name) {
  if (!qApp) return nullptr;
  // topLevelWidgets lists every window, also those with a parent.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

bool windowExists(const QString& name) { return findWindow(name) != nullptr; }

bool anyWindowExists(std::span<const char* const> utf8Names) {
  if (!qApp) return false;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows) {
    const QString name = w->objectName();
    if (name.isEmpty()) continue;
    for (const char* wanted : utf8Names)
      if (name == QString::fromUtf8(wanted)) return true;
  }
  return false;
}

}  // namespace qb::platform

#include "app/print_windows/window_placement.h"

#include <algorithm>

namespace qb::app {
namespace {

// A corner moved so that the window lies on the screen, as far as it can.
QPoint onScreen(QPoint corner, const QRect& screen, QSize window) {
  const int x =
      std::clamp(corner.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - window.width()));
  const int y =
      std::clamp(corner.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
  return {x, y};
}

}  // namespace

QPoint placeBesideLabel(const QRect& screen, const QRect& label, const QRect& selection, QSize window) {
  // Right of the label, left of it, below it, above it: the first that
  // leaves the whole label visible.
  const QPoint beside[] = {
      {label.right() + 1, label.top()},
      {label.left() - window.width(), label.top()},
      {label.left(), label.bottom() + 1},
      {label.left(), label.top() - window.height()},
  };
  for (const QPoint& corner : beside) {
    const QPoint placed = onScreen(corner, screen, window);
    if (!QRect(placed, window).intersects(label) && screen.contains(QRect(placed, window))) return placed;
  }
  // No room beside it: the corner of the screen farthest from the selection.
  const QPoint centre = selection.isValid() ? selection.center() : label.center();
  const int x = centre.x() < screen.center().x() ? screen.right() + 1 - window.width() : screen.left();
  const int y = centre.y() < screen.center().y() ? screen.bottom() + 1 - window.height() : screen.top();
  return onScreen({x, y}, screen, window);
}

}  // namespace qb::app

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
  // No room beside it: a corner that leaves the selection (whose copies the
  // window shows live) in view, of those the one that covers least of the
  // label, then the one farthest from the selection.
  const QPoint centre = selection.isValid() ? selection.center() : label.center();
  const QPoint corners[] = {
      {screen.left(), screen.top()},
      {screen.right() + 1 - window.width(), screen.top()},
      {screen.left(), screen.bottom() + 1 - window.height()},
      {screen.right() + 1 - window.width(), screen.bottom() + 1 - window.height()},
  };
  QPoint best = onScreen(corners[0], screen, window);
  bool bestHides = true;
  qint64 bestCovered = -1, bestDistance = -1;
  for (const QPoint& corner : corners) {
    const QPoint placed = onScreen(corner, screen, window);
    const QRect frame(placed, window);
    const bool hides = selection.isValid() && frame.intersects(selection);
    const QRect covered = frame.intersected(label);
    const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
    const QPoint away = frame.center() - centre;
    const qint64 distance = qint64(away.x()) * away.x() + qint64(away.y()) * away.y();
    const bool better =
        bestCovered < 0 || (bestHides && !hides) ||
        (hides == bestHides && (area < bestCovered || (area == bestCovered && distance > bestDistance)));
    if (better) {
      best = placed;
      bestHides = hides;
      bestCovered = area;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace qb::app

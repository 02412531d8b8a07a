#pragma once
// Where a window that changes the label live opens, so that the label
// behind it stays in view: beside the label where the screen has room,
// else at the screen's edge away from the selection.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace qb::app {

// The top-left corner for a window of `window` (its frame included) on
// `screen` (the available area), the label and the selection shown at
// `label` and `selection` (screen pixels).
QPoint placeBesideLabel(const QRect& screen, const QRect& label, const QRect& selection, QSize window);

}  // namespace qb::app

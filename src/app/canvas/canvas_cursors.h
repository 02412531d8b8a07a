#pragma once
// The mouse cursors of the design canvas by their code: the standard arrow,
// cross, move and sizing cursors, and four of the designer's own 24 × 24
// pictures (drawing, zoom, and the horizontal and vertical guide cursors).
#include <QCursor>

#include "render/canvas/cursor_codes.h"

class QWidget;

namespace qb::app {

// The codes are render/canvas/cursor_codes.h's.

// Which guide cursor the canvas shows, so that a mouse move over a guide
// does not set it again.
struct GuideCursorState {
  bool horizontalOn = false;
  bool verticalOn = false;
};

// The cursor of a code; `verticalGuide` chooses the guide picture.
QCursor canvasCursor(int code, bool verticalGuide);

// setCanvasCursor: the canvas takes the cursor of `code`. The guide cursor
// (`guideOrientation` 0 a horizontal guide) is set once until another
// cursor clears the state; a standard cursor only when it differs.
void setCanvasCursor(QWidget& canvas, int code, int guideOrientation, GuideCursorState& state);

}  // namespace qb::app

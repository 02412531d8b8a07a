#pragma once
// Which part of the current object lies under the mouse: one of its eight
// resize handles, its centre, a line's body, its inside or nothing. The
// handle squares and the centre keep their size on the screen at every
// zoom (canvas units); a line's body and a circle's inside are measured on
// the label (document units).
#include <optional>

#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"
#include "render/canvas/editing_state.h"

namespace qb::editor {

// Canvas units.
inline constexpr float kHandleFrameMargin = 240;
inline constexpr double kHandleReach = 150;
inline constexpr double kCentreReach = 250;
// Document units.
inline constexpr int kLineBodyReach = 150;

struct HandleQuery {
  const document::LabelDocument& document;
  ViewTransform view;
  // The box the marks were last drawn around (canvas units), if any.
  std::optional<DragBox> markedBox;
};

// The HandleCode at the mouse position (pixels). An end handle of a line
// sets `grabbedLineEnd` (1 the first corner point, 0 the second); nothing
// else is written. A multi-selection has no handles: 0.
int findHandleAt(const HandleQuery& query, std::int32_t x, std::int32_t y, int& grabbedLineEnd);
// The same for a mouse position already in canvas units.
int findHandleAtCanvasPoint(const HandleQuery& query, std::int32_t mx, std::int32_t my, int& grabbedLineEnd);

}  // namespace qb::editor

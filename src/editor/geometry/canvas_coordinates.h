#pragma once
// The three coordinate spaces of the design canvas and the transforms
// between them. Mouse events give device pixels; the canvases draw in their
// logical unit (0.01 mm of the screen, so that zoom 1 shows a label at its
// real size); objects keep their geometry in document units (0.01 mm of the
// label, from its top-left corner). Every real becomes an integer by
// truncation toward zero, saturating far outside the int32 range.
#include <cstdint>
#include <optional>
#include <vector>

#include "document/doc_point.h"

namespace qb::editor {

using FloatPoint = document::DocPoint;
using PointList = std::vector<FloatPoint>;

struct IntPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const IntPoint&) const = default;
};

// Four floats: a gesture's two corners, or the bounds of a point list.
struct DragBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const DragBox&) const = default;
};

// The view a transform reads once, at its start: canvas units per document
// unit, and the label's origin on the canvas plus the scroll offset, in mm.
struct ViewTransform {
  float zoom = 1.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  // A zoom that is not positive would divide by zero: it counts as 1.
  double safeZoom() const { return zoom > 0 ? double(zoom) : 1.0; }
};

// A mouse position from the window system, clamped to the range the canvas
// conversions keep exact (a pointer far outside the canvas while the mouse
// is captured), so that it is never wrapped through 16 bits.
std::int32_t clampMousePosition(std::int64_t pixels);

// Pixels of 主画板组件 to canvas units (convertCanvasUnits codes 3 and 4).
std::int32_t pixelsToCanvasX(std::int32_t pixels);
std::int32_t pixelsToCanvasY(std::int32_t pixels);

// canvas = (document + offset x 100) x zoom, and back.
double canvasToDocumentX(const ViewTransform& view, double canvas);
double canvasToDocumentY(const ViewTransform& view, double canvas);
double documentToCanvasX(const ViewTransform& view, double document);
double documentToCanvasY(const ViewTransform& view, double document);

// A mouse position in document units, as reals, and truncated: the point
// that objects are tested against.
FloatPoint pixelToDocument(const ViewTransform& view, std::int32_t x, std::int32_t y);
IntPoint pixelToDocumentPoint(const ViewTransform& view, std::int32_t x, std::int32_t y);

// The point-list conversions keep the number and order of points.
PointList pixelPointsToCanvasUnits(const PointList& pixels);
void screenPointsToDocument(PointList& points, const ViewTransform& view);
void canvasPointsToDocument(PointList& points, const ViewTransform& view);
void documentPointsToScreen(PointList& points, const ViewTransform& view);
std::vector<std::int32_t> documentPointsToScreenInts(const PointList& points, const ViewTransform& view);
std::vector<std::int32_t> pointsToIntArray(const PointList& points);

// The ordered bounds of a list; nothing for an empty one.
std::optional<DragBox> pointBounds(const PointList& points);
// The bounds of a pixel list, each extreme truncated and converted to
// canvas units.
std::optional<DragBox> polygonBoundsOnCanvas(const PointList& pixels);

}  // namespace qb::editor

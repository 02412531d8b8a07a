/*
 * Carries points between device pixels, canvas units and label units. Incoming pixels are clamped
 * and converted to canvas units, then divided by the zoom and shifted by the offset, whose
 * millimetres become 0.01 mm through the factor 100. The way out adds the offset first and
 * multiplies by the zoom. The list functions apply these steps point by point, and the bounds
 * functions reduce a list to its extremes. No state is kept between calls; the view comes in as an
 * argument.
 */
#include "editor/geometry/canvas_coordinates.h"

#include <algorithm>

#include "platform/numbers.h"
#include "render/canvas/canvas_units.h"

namespace qb::editor {
namespace {

using platform::truncToInt;
using render::CanvasConversion;

// The widest pixel position the canvas unit conversion keeps in int32 (a
// pixel is about 26 canvas units).
constexpr std::int64_t kLargestPixel = 32767;

}  // namespace

// The 64-bit parameter lets the limit apply before narrowing: 40000 becomes 32767 and -40000
// becomes -32767.
std::int32_t clampMousePosition(std::int64_t pixels) {
  return static_cast<std::int32_t>(std::clamp(pixels, -kLargestPixel, kLargestPixel));
}

std::int32_t pixelsToCanvasX(std::int32_t pixels) {
  return render::convertCanvasUnits(clampMousePosition(pixels), CanvasConversion::PixelsToLogicalX);
}

std::int32_t pixelsToCanvasY(std::int32_t pixels) {
  return render::convertCanvasUnits(clampMousePosition(pixels), CanvasConversion::PixelsToLogicalY);
}

// With zoom 2 and an offset of 5 mm, canvas 3000 gives 3000 / 2 - 500 = 1000.
double canvasToDocumentX(const ViewTransform& view, double canvas) {
  return canvas / view.safeZoom() - double(view.offsetX) * 100.0;
}

double canvasToDocumentY(const ViewTransform& view, double canvas) {
  return canvas / view.safeZoom() - double(view.offsetY) * 100.0;
}

// Reverses canvasToDocumentX for a positive zoom: with zoom 2 and 5 mm, (1000 + 500) x 2 = 3000.
double documentToCanvasX(const ViewTransform& view, double document) {
  return (document + double(view.offsetX) * 100.0) * view.zoom;
}

double documentToCanvasY(const ViewTransform& view, double document) {
  return (document + double(view.offsetY) * 100.0) * view.zoom;
}

FloatPoint pixelToDocument(const ViewTransform& view, std::int32_t x, std::int32_t y) {
  return {float(canvasToDocumentX(view, pixelsToCanvasX(x))),
          float(canvasToDocumentY(view, pixelsToCanvasY(y)))};
}

// Truncation pulls toward zero, so positions between -1 and 1 become 0 on both sides of the
// label's edge.
IntPoint pixelToDocumentPoint(const ViewTransform& view, std::int32_t x, std::int32_t y) {
  return {truncToInt(canvasToDocumentX(view, pixelsToCanvasX(x))),
          truncToInt(canvasToDocumentY(view, pixelsToCanvasY(y)))};
}

PointList pixelPointsToCanvasUnits(const PointList& pixels) {
  PointList out;
  out.reserve(pixels.size());
  // Fractions of a pixel are dropped before the conversion, so 10.9 converts as pixel 10.
  for (const FloatPoint& p : pixels)
    out.push_back({float(pixelsToCanvasX(truncToInt(p.x))), float(pixelsToCanvasY(truncToInt(p.y)))});
  return out;
}

void screenPointsToDocument(PointList& points, const ViewTransform& view) {
  for (FloatPoint& p : points) {
    p = {float(canvasToDocumentX(view, pixelsToCanvasX(truncToInt(p.x)))),
         float(canvasToDocumentY(view, pixelsToCanvasY(truncToInt(p.y))))};
  }
}

void canvasPointsToDocument(PointList& points, const ViewTransform& view) {
  // The input is already in canvas units, so there is no pixel step and no truncation.
  for (FloatPoint& p : points) p = {float(canvasToDocumentX(view, p.x)), float(canvasToDocumentY(view, p.y))};
}

// The result is in canvas units; no conversion to pixels takes place.
void documentPointsToScreen(PointList& points, const ViewTransform& view) {
  // The offsets are rounded to floats once, as the redraw of a curve needs.
  const float offsetX = float(double(view.offsetX) * view.zoom * 100.0);
  const float offsetY = float(double(view.offsetY) * view.zoom * 100.0);
  for (FloatPoint& p : points)
    p = {float(double(p.x) * view.zoom + offsetX), float(double(p.y) * view.zoom + offsetY)};
}

std::vector<std::int32_t> documentPointsToScreenInts(const PointList& points, const ViewTransform& view) {
  const float offsetX = float(double(view.offsetX) * view.zoom * 100.0);
  const float offsetY = float(double(view.offsetY) * view.zoom * 100.0);
  std::vector<std::int32_t> out;
  // Each point fills two slots: point i has its x at 2i and its y at 2i + 1.
  out.reserve(points.size() * 2);
  for (const FloatPoint& p : points) {
    // The offset is added before truncating, since cutting the parts separately could lose a unit:
    // 10.6 + 0.6 gives 11, not 10.
    out.push_back(truncToInt(double(p.x) * view.zoom + offsetX));
    out.push_back(truncToInt(double(p.y) * view.zoom + offsetY));
  }
  return out;
}

std::vector<std::int32_t> pointsToIntArray(const PointList& points) {
  std::vector<std::int32_t> out;
  out.reserve(points.size() * 2);
  for (const FloatPoint& p : points) {
    out.push_back(truncToInt(p.x));
    out.push_back(truncToInt(p.y));
  }
  return out;
}

std::optional<DragBox> pointBounds(const PointList& points) {
  if (points.empty()) return std::nullopt;
  // Seeding from the first point keeps the origin out of the box: (300, 200) and (100, 400) give
  // 100, 200 to 300, 400.
  DragBox box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const FloatPoint& p : points) {
    box.x1 = std::min(box.x1, p.x);
    box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x);
    box.y2 = std::max(box.y2, p.y);
  }
  return box;
}

std::optional<DragBox> polygonBoundsOnCanvas(const PointList& pixels) {
  // The extremes are found in pixels first, so four values are converted however many vertices
  // there are.
  const std::optional<DragBox> b = pointBounds(pixels);
  if (!b) return std::nullopt;
  return DragBox{float(pixelsToCanvasX(truncToInt(b->x1))), float(pixelsToCanvasY(truncToInt(b->y1))),
                 float(pixelsToCanvasX(truncToInt(b->x2))), float(pixelsToCanvasY(truncToInt(b->y2)))};
}

}  // namespace qb::editor

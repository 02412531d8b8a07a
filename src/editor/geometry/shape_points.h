#pragma once
// The point geometry of curves, diamonds and polygons that every renderer
// and the hit tests share: the smoothed polyline of a curve and its bounds,
// the four vertices of a diamond, and the vertex and control-point lists
// that follow an object's box when it is moved or scaled.
#include <array>
#include <optional>

#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"
#include "platform/gdi/device/device_context.h"

namespace qb::editor {

// A roughness that is not given counts as this.
inline constexpr int kDefaultRoughness = 4;

// Smoothing passes for a roughness: floor(200 / r), none below 1 or above 200.
int smoothingPasses(int roughness);
// The smoothed polyline of three or more control points (interior points
// repeated four times, then the midpoint passes); nothing for fewer.
PointList smoothCurve(const PointList& control, int roughness = kDefaultRoughness);
// The bounds of the smoothed polyline; nothing with fewer than 3 points.
std::optional<DragBox> computeCurveBounds(const PointList& control, int roughness = kDefaultRoughness);
// Draws with the current pen: nothing for 0 or 1 point, a line for 2, the
// smoothed polyline for 3 or more.
void drawSmoothCurve(platform::gdi::DeviceContext& dc, const PointList& control,
                     int roughness = kDefaultRoughness);

// Top, right, bottom and left vertex, each as x then y, in the box's unit.
std::array<std::int32_t, 8> computeDiamondVertices(float x1, float y1, float x2, float y2);

// The object's vertices (polygon) or control points (curve) scaled from its
// old box to the new one about the old first corner; then its corners
// become the new ones. An axis on which the old box has no extent keeps the
// points' offsets on it unscaled. Nothing for an index that does not name
// an object of that type.
bool scalePolygonPoints(document::LabelDocument& doc, int index, const DragBox& box);
bool scaleCurvePoints(document::LabelDocument& doc, int index, const DragBox& box);
// The points shifted by the move of the first corner; the corners become
// the new ones.
bool movePolygonPoints(document::LabelDocument& doc, int index, const DragBox& box);
bool moveCurvePoints(document::LabelDocument& doc, int index, const DragBox& box);
// Object `index` shifted by (dx, dy) by the rule of its type: a polygon or a
// curve with all its points, any other object by its two corners.
void shiftObject(document::LabelDocument& doc, int index, float dx, float dy);
// The canvas list converted to document units; with an index not 0, that
// polygon's vertices become a copy of it.
void storePolygonPointsFromScreen(document::LabelDocument& doc, PointList& points, int index,
                                  const ViewTransform& view);

}  // namespace qb::editor

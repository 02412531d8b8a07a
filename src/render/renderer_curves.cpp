/*
 * Prints lines, with arrow heads where asked for, and curves as chains of short straight segments.
 * Each step first selects pen, brush and background mode through one helper, and everything drawn
 * afterwards relies on that state of the device context. Coordinates are already in printer units
 * when drawing starts: lines receive them in their box, curves map each stored point through the
 * label origin.
 */
#include "render/renderer_curves.h"

#include <vector>

#include "platform/gdi/geometry/mapping.h"
#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/bitmap_conversions.h"
#include "render/canvas/canvas_units.h"
#include "render/curve_smoothing.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// Roughness 0 or below would ask for endless smoothing passes.
constexpr double kDefaultRoughness = 4;

// The line style of a line or curve: the brush solid white, text
// background transparent, as every style call resets them.
void applyLineStyle(gdi::DeviceContext& dc, int penType, float widthMm, int colour) {
  // penOf uses the width for pen type 1 only; the other types ignore it.
  dc.selectPen(penOf(dc.outputResolution(), penType, widthMm, colour));
  dc.selectBrush(gdi::Brush::solid(0xFFFFFF));
  dc.setBkMode(gdi::BkMode::Transparent);
}

}  // namespace

double arrowLengthHundredths(int arrowSize) {
  // Ten screen pixels of the design canvas per unit of arrow size.
  return canvasMapping().lengthXToLogical(arrowSize * 10);
}

// Size 3 is 30 canvas pixels, taken to hundredths of a millimetre and from there to printer units.
int arrowLengthOnPrinter(const gdi::OutputResolution& r, int arrowSize) {
  return toPixelDriverDots(r, static_cast<float>(arrowLengthHundredths(arrowSize)));
}

void drawLineArrowHeads(gdi::DeviceContext& dc, const document::LineStyle& style, const DeviceBox& box,
                        int length) {
  // The end being decorated is passed first and the opposite end second, so the two calls swap the
  // corners and the heads face away from each other.
  if (style.startArrow != 0) drawArrowHead(dc, box.x1, box.y1, box.x2, box.y2, length);
  if (style.endArrow != 0) drawArrowHead(dc, box.x2, box.y2, box.x1, box.y1, length);
}

void drawLineStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box) {
  const auto& style = object.line();
  applyLineStyle(dc, style.penStyle, style.width, style.colour);
  // The box is not normalised here: a line from (0,100) to (200,0) would turn into the other
  // diagonal.
  dc.moveTo({box.x1, box.y1});
  dc.lineTo({box.x2, box.y2});
  drawLineArrowHeads(dc, style, box, arrowLengthOnPrinter(dc.outputResolution(), style.arrowSize));
}

void drawCurveStep(gdi::DeviceContext& dc, const document::LabelObject& object, LabelOrigin origin) {
  const auto& curve = object.curve();
  applyLineStyle(dc, curve.penStyle, curve.width, curve.colour);
  std::vector<CurvePoint> points;
  points.reserve(curve.points.size());
  for (const document::DocPoint& p : curve.points) {
    // Points are mapped before smoothing, so the roughness applies to distances in printer units.
    const gdi::Point at = origin.map(dc.outputResolution(), p);
    points.push_back({static_cast<double>(at.x), static_cast<double>(at.y)});
  }
  const double roughness = curve.roughness > 0 ? curve.roughness : kDefaultRoughness;
  const std::vector<CurvePoint> line = smoothedCurve(points, roughness);
  // Written as i + 1 < size because size() - 1 would wrap round for an empty curve. Four points
  // give three segments; none or one draws nothing.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    dc.moveTo({platform::truncToInt(line[i].x), platform::truncToInt(line[i].y)});
    dc.lineTo({platform::truncToInt(line[i + 1].x), platform::truncToInt(line[i + 1].y)});
  }
}

}  // namespace qb::render

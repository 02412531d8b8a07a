#include "render/bitmap_renderer_steps.h"

#include <cmath>

#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/renderer_curves.h"

namespace qb::render {

namespace {

using document::ObjectType;

int whole(float value) { return platform::truncToInt(value); }

// The pen of a stored pen type: its width only for a solid pen, so that a
// patterned pen is one pixel wide.
DrawStyle penStyleOf(int penType, float widthMm, int colour) {
  DrawStyle style;
  style.penStyle = penType;
  if (penType == 1) style.penWidthMm = widthMm;
  style.penColor = static_cast<Rgb>(colour);
  return style;
}

// The pen plus the fill of a closed shape: without a pattern the fill
// colour (none stays unfilled); with one, a solid fill in the pattern
// colour over the fill colour as background. Pattern 0, the records'
// default, counts as no pattern like 1.
DrawStyle closedStyleOf(int penType, float widthMm, int colour, int fillColour, int pattern,
                        int patternColour) {
  DrawStyle style = penStyleOf(penType, widthMm, colour);
  if (pattern <= 1) {
    style.filled = static_cast<Rgb>(fillColour) != platform::gdi::kNoColor;
    style.fillColor = static_cast<Rgb>(fillColour);
  } else {
    style.filled = true;
    style.fillColor = static_cast<Rgb>(patternColour);
    style.textBackColor = static_cast<Rgb>(fillColour);
  }
  return style;
}

std::vector<CurvePoint> curvePointsOf(const std::vector<document::DocPoint>& points) {
  std::vector<CurvePoint> list;
  list.reserve(points.size());
  for (const auto& p : points) list.push_back({p.x, p.y});
  return list;
}

}  // namespace

void drawLineBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box) {
  const auto& line = object.line();
  page.applyDrawStyle(penStyleOf(line.penStyle, line.width, line.colour));
  const DeviceBox ends{whole(box.x1), whole(box.y1), whole(box.x2), whole(box.y2)};
  page.drawLine(ends.x1, ends.y1, ends.x2, ends.y2);
  // The heads of the printer, in output pixels.
  if (page.dc())
    drawLineArrowHeads(*page.dc(), line, ends,
                       toOutputPixels(page.outputResolution(), arrowLengthHundredths(line.arrowSize)));
}

void drawShapeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box) {
  const int x1 = whole(box.x1), y1 = whole(box.y1), x2 = whole(box.x2), y2 = whole(box.y2);
  switch (object.objectType()) {
    case ObjectType::Circle: {
      const auto& s = object.circle();
      page.applyDrawStyle(closedStyleOf(s.penStyle, s.borderWidth, s.borderColour, s.fillColour, s.hatchStyle,
                                        s.hatchColour));
      page.drawEllipse(x1, y1, x2, y2, true);
      break;
    }
    case ObjectType::Rectangle: {
      const auto& s = object.rectangle();
      page.applyDrawStyle(closedStyleOf(s.penStyle, s.borderWidth, s.borderColour, s.fillColour, s.hatchStyle,
                                        s.hatchColour));
      // The corner size gives the corner ellipse both ways, as on the
      // printer; the record's second corner value is not read.
      if (s.rounded != 0) {
        const int corner = toOutputPixels(page.outputResolution(), s.cornerWidth * 100.0);
        page.drawRoundRect(x1, y1, x2, y2, corner, corner, true);
      } else {
        page.drawRectangle(x1, y1, x2, y2, true);
      }
      break;
    }
    case ObjectType::Diamond: {
      const auto& s = object.diamond();
      page.applyDrawStyle(closedStyleOf(s.penStyle, s.borderWidth, s.borderColour, s.fillColour, s.hatchStyle,
                                        s.hatchColour));
      page.drawPolygon(RasterSurface::diamondPoints(box.x1, box.y1, box.x2, box.y2), 4);
      break;
    }
    case ObjectType::FilledRectangle: {
      const auto& g = object.gradient();
      if (g.colours.size() < 2) break;
      if (g.colours[0] == g.colours[1]) {
        DrawStyle flat;
        flat.filled = true;
        flat.fillColor = static_cast<Rgb>(g.colours[0]);
        page.applyDrawStyle(flat);
        page.fillRect(x1, y1, x2, y2);
      } else {
        page.applyDrawStyle({});
        std::vector<Rgb> colours(g.colours.begin(), g.colours.end());
        page.gradientFill(x1, y1, x2 - x1, y2 - y1, g.direction, colours);
      }
      break;
    }
    default:
      break;
  }
}

void drawPointShapeBitmap(RasterSurface& page, const document::LabelObject& object, int32_t xOffset,
                          int32_t yOffset) {
  if (object.objectType() == ObjectType::Curve) {
    const auto& c = object.curve();
    page.applyDrawStyle(penStyleOf(c.penStyle, c.width, c.colour));
    page.drawCurve(curvePointsOf(c.points), c.roughness, xOffset, yOffset);
  } else if (object.objectType() == ObjectType::Polygon) {
    const auto& p = object.polygon();
    page.applyDrawStyle(
        closedStyleOf(p.penStyle, p.borderWidth, p.borderColour, p.fillColour, p.hatchStyle, p.hatchColour));
    const std::vector<int32_t> pixels = page.pointsToPixels(curvePointsOf(p.vertices), xOffset, yOffset);
    if (pixels.size() >= 2) page.drawPolygon(pixels, static_cast<int32_t>(pixels.size() / 2));
  }
}

}  // namespace qb::render

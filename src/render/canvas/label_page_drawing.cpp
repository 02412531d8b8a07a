#include "render/canvas/label_page_drawing.h"

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "render/renderer_shapes.h"

namespace qb::render {

namespace gdi = platform::gdi;
using platform::truncToInt;

namespace {

// The shadow lies 2 mm of screen to the right and below, whatever the zoom;
// a diamond's only below.
constexpr float kShadowOffset = 200.0f;
constexpr float kDiamondShadowDrop = 220.0f;

gdi::Rect rectOf(const CanvasBox& b) {
  return {truncToInt(b.x1), truncToInt(b.y1), truncToInt(b.x2), truncToInt(b.y2)};
}

void drawShape(gdi::DeviceContext& dc, int shape, const CanvasBox& b, float corner, bool outlined) {
  switch (shape) {
    case 0:
      if (outlined)
        dc.rectangle(rectOf(b));
      else
        dc.fillRect(rectOf(b), dc.brush());
      break;
    case 1:
      dc.ellipse(rectOf(b));
      break;
    case 2:
      dc.roundRect(rectOf(b), {truncToInt(corner), truncToInt(corner)});
      break;
    case 3: {
      const auto v = computeDiamondVertices(b.x1, b.y1, b.x2, b.y2);
      dc.polygon(v);
      break;
    }
    default:
      break;
  }
}

// The page's fill: its texture in the texture colour over the background
// colour, or the background colour alone.
void selectPageFill(gdi::DeviceContext& dc, const document::LabelPage& page) {
  ShapeFill fill;
  fill.fillColour = page.backgroundColour;
  fill.brushCode = page.texture;
  fill.hatchColour = page.textureColour;
  dc.selectBrush(brushOf(fill));
  dc.setBkMode(gdi::BkMode::Opaque);
  dc.setBkColor(static_cast<gdi::Rgb>(page.backgroundColour));
}

}  // namespace

std::array<gdi::Point, 4> computeDiamondVertices(float x1, float y1, float x2, float y2) {
  const int xm = truncToInt(x1 + (x2 - x1) / 2), ym = truncToInt(y1 + (y2 - y1) / 2);
  return {{{xm, truncToInt(y1)}, {truncToInt(x2), ym}, {xm, truncToInt(y2)}, {truncToInt(x1), ym}}};
}

void drawLabelPageOnCanvas(gdi::DeviceContext& dc, const document::LabelPage& page, const CanvasBox& box,
                           float corner, const CanvasSettings& settings) {
  if (page.shape < 0 || page.shape > 3) return;
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, settings.shadowColour});
  dc.selectBrush(gdi::Brush::solid(settings.shadowColour));
  CanvasBox shadow = box;
  if (page.shape == 3) {
    shadow.y1 += kDiamondShadowDrop;
    shadow.y2 += kDiamondShadowDrop;
  } else {
    shadow = {box.x1 + kShadowOffset, box.y1 + kShadowOffset, box.x2 + kShadowOffset, box.y2 + kShadowOffset};
  }
  drawShape(dc, page.shape, shadow, corner, page.shape != 0);
  selectPageFill(dc, page);
  // Without the outline setting a shaped page's edge takes its own colour.
  const gdi::Rgb edge =
      settings.pageOutline || page.shape == 0 ? 0 : static_cast<gdi::Rgb>(page.backgroundColour);
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, edge});
  drawShape(dc, page.shape, box, corner, settings.pageOutline);
}

void drawLabelPageShape(gdi::DeviceContext& dc, const document::LabelPage& page, const CanvasBox& box,
                        float corner) {
  selectPageFill(dc, page);
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, static_cast<gdi::Rgb>(page.backgroundColour)});
  drawShape(dc, page.shape >= 1 && page.shape <= 3 ? page.shape : 0, box, corner, false);
}

}  // namespace qb::render

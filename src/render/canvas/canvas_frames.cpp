#include "render/canvas/canvas_frames.h"

#include <cmath>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "render/canvas/canvas_units.h"

namespace qb::render {

namespace gdi = platform::gdi;
using platform::truncToInt;

namespace {

gdi::Rect rectOf(float x1, float y1, float x2, float y2) {
  return {truncToInt(x1), truncToInt(y1), truncToInt(x2), truncToInt(y2)};
}

// The icons are drawn in pixels, their top-left corner at a canvas point.
gdi::Point pixelOf(float x, float y) {
  return {convertCanvasUnits(truncToInt(x), CanvasConversion::LogicalToPixelsX),
          convertCanvasUnits(truncToInt(y), CanvasConversion::LogicalToPixelsY)};
}

class PixelScope {
 public:
  explicit PixelScope(CanvasSurface& canvas) : canvas_(canvas), saved_(canvas.dc().saveDc()) {
    canvas.dc().setMapMode(gdi::MapMode::Text);
    canvas.dc().setWindowOrg({0, 0});
    canvas.dc().setViewportOrg({0, 0});
  }
  ~PixelScope() { canvas_.dc().restoreDc(saved_); }

 private:
  CanvasSurface& canvas_;
  int saved_;
};

}  // namespace

// Windows RGB of the frame of a symbol past the label's edge (red).
constexpr gdi::Rgb kOffLabelColour = 0x0000E0;
constexpr int kOffLabelFramePixels = 3;

void drawVariableFrame(CanvasSurface& canvas, const CanvasBox& box, float margin) {
  gdi::DeviceContext& dc = canvas.dc();
  dc.selectPen(gdi::Pen{gdi::PenStyle::Dot, 0, kVariableFrameColour});
  dc.selectBrush(gdi::Brush::null());
  dc.setBkMode(gdi::BkMode::Transparent);
  dc.rectangle(rectOf(box.x1 - margin, box.y1 - margin, box.x2 + margin, box.y2 + margin));
}

void drawFailureIcon(CanvasSurface& canvas, const CanvasBox& box) {
  const gdi::Point a = pixelOf(box.x1, box.y1), b = pixelOf(box.x2, box.y2);
  const int x = a.x + ((b.x - a.x) - kCanvasIconPixels) / 2, y = a.y + ((b.y - a.y) - kCanvasIconPixels) / 2;
  PixelScope pixels(canvas);
  gdi::DeviceContext& dc = canvas.dc();
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 1, 0x1C1CB0});
  dc.selectBrush(gdi::Brush::solid(0x2828E0));
  dc.ellipse({x + 1, y + 1, x + kCanvasIconPixels - 1, y + kCanvasIconPixels - 1});
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 3, 0xFFFFFF});
  dc.moveTo({x + 7, y + 7});
  dc.lineTo({x + 17, y + 17});
  dc.moveTo({x + 17, y + 7});
  dc.lineTo({x + 7, y + 17});
}

void drawFailurePicture(CanvasSurface& canvas, const CanvasBox& box) {
  gdi::DeviceContext& dc = canvas.dc();
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0});
  dc.selectBrush(gdi::Brush::null());
  dc.rectangle(rectOf(box.x1, box.y1, box.x2, box.y2));
  dc.selectPen(gdi::Pen{gdi::PenStyle::Dot, 0, 0xC0C0C0});
  dc.setBkMode(gdi::BkMode::Transparent);
  dc.moveTo({truncToInt(box.x1), truncToInt(box.y1)});
  dc.lineTo({truncToInt(box.x2), truncToInt(box.y2)});
  dc.moveTo({truncToInt(box.x1), truncToInt(box.y2)});
  dc.lineTo({truncToInt(box.x2), truncToInt(box.y1)});
  drawFailureIcon(canvas, box);
}

void drawOffLabelMark(CanvasSurface& canvas, const CanvasBox& box) {
  {
    const gdi::Point a = pixelOf(box.x1, box.y1), b = pixelOf(box.x2, box.y2);
    PixelScope pixels(canvas);
    gdi::DeviceContext& dc = canvas.dc();
    dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, kOffLabelFramePixels, kOffLabelColour});
    dc.selectBrush(gdi::Brush::null());
    dc.rectangle({a.x, a.y, b.x, b.y});
  }
  drawFailureIcon(canvas, box);
}

void drawDataSourcePicture(CanvasSurface& canvas, float x, float y, bool defined) {
  const gdi::Point p = pixelOf(x, y);
  PixelScope pixels(canvas);
  gdi::DeviceContext& dc = canvas.dc();
  const gdi::Rgb body = defined ? 0x3C8CDC : 0xFFFFFF, edge = defined ? 0x1E4E8C : 0x808080;
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 1, edge});
  dc.selectBrush(gdi::Brush::solid(body));
  dc.rectangle({p.x + 3, p.y + 5, p.x + 21, p.y + 20});
  dc.ellipse({p.x + 3, p.y + 16, p.x + 21, p.y + 23});
  dc.ellipse({p.x + 3, p.y + 1, p.x + 21, p.y + 9});
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 1, body});
  dc.fillRect({p.x + 4, p.y + 9, p.x + 20, p.y + 19}, gdi::Brush::solid(body));
}

void writeCentredName(CanvasSurface& canvas, const CanvasBox& box, const std::string& gbk) {
  gdi::DeviceContext& dc = canvas.dc();
  const gdi::Size extent = dc.textExtent(gbk);
  dc.setTextColor(kVariableFrameColour);
  dc.setBkMode(gdi::BkMode::Transparent);
  dc.textOut(
      {truncToInt(box.x1 + ((box.x2 - box.x1) - extent.cx) / 2), truncToInt(box.y1 + extent.cy / 2.0f)}, gbk);
}

}  // namespace qb::render

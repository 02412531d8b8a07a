#include "barcode/twod/device_symbol_canvas.h"

namespace qb::barcode {

namespace gdi = platform::gdi;

void DeviceSymbolCanvas::selectBrush() {
  dc_.selectBrush(brush_ == BrushStyle::Hollow ? gdi::Brush::null() : gdi::Brush::solid(fill_));
}

void DeviceSymbolCanvas::selectPen() {
  dc_.selectPen(gdi::Pen{penStyle_ == PenStyle::None ? gdi::PenStyle::Null : gdi::PenStyle::Solid, penWidth_,
                         penColor_});
}

void DeviceSymbolCanvas::setFillColor(WinColor color) {
  fill_ = color;
  selectBrush();
}

void DeviceSymbolCanvas::setBrushStyle(BrushStyle style) {
  brush_ = style;
  selectBrush();
}

void DeviceSymbolCanvas::setPenColor(WinColor color) {
  penColor_ = color;
  selectPen();
}

void DeviceSymbolCanvas::setPenWidth(int width) {
  penWidth_ = width;
  selectPen();
}

void DeviceSymbolCanvas::setPenStyle(PenStyle style) {
  penStyle_ = style;
  selectPen();
}

void DeviceSymbolCanvas::fillRectangle(int x1, int y1, int x2, int y2) {
  dc_.fillRect(gdi::normalized(gdi::Rect{x1, y1, x2, y2}), gdi::Brush::solid(fill_));
}

void DeviceSymbolCanvas::fillModules(const gdi::ModuleGrid& grid) { dc_.fillModuleGrid(grid); }

void DeviceSymbolCanvas::drawEllipse(int x1, int y1, int x2, int y2) {
  dc_.ellipse(gdi::normalized(gdi::Rect{x1, y1, x2, y2}));
}

void DeviceSymbolCanvas::fillPolygon(const std::vector<CanvasPoint>& points) {
  std::vector<gdi::Point> vertices;
  vertices.reserve(points.size());
  for (const CanvasPoint& p : points) vertices.push_back({p.x, p.y});
  dc_.polygon(vertices);
}

}  // namespace qb::barcode

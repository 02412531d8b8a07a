#include "render/barcode/vector_targets.h"

#include <algorithm>

namespace qb::render {

void VectorLinearTarget::fillRect(int x1, int y1, int x2, int y2) {
  surface_.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void VectorSymbolCanvas::setBrushStyle(barcode::BrushStyle style) {
  surface_.brushStyle(style == barcode::BrushStyle::Solid ? 1 : 0);
}

void VectorSymbolCanvas::setPenStyle(barcode::PenStyle style) {
  surface_.penStyle(style == barcode::PenStyle::Solid ? 1 : 0);
}

void VectorSymbolCanvas::fillRectangle(int x1, int y1, int x2, int y2) {
  surface_.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void VectorSymbolCanvas::fillPolygon(const std::vector<barcode::CanvasPoint>& points) {
  std::vector<int32_t> flat;
  flat.reserve(points.size() * 2);
  for (const auto& p : points) {
    flat.push_back(p.x);
    flat.push_back(p.y);
  }
  surface_.drawPolygon(flat);
}

}  // namespace qb::render

/*
 * Appends one record per drawing call with the state of that moment. Corners stay in the order
 * given, so a test can see the direction of drawing.
 */
#include "support/recording_canvas.h"

namespace qb::test {

void RecordingCanvas::fillRectangle(int x1, int y1, int x2, int y2) {
  shapes.push_back({PaintedShape::Rectangle, {{x1, y1}, {x2, y2}}, fill_, brush_, penWidth_});
}

void RecordingCanvas::drawEllipse(int x1, int y1, int x2, int y2) {
  shapes.push_back({PaintedShape::Ellipse, {{x1, y1}, {x2, y2}}, fill_, brush_, penWidth_});
}

void RecordingCanvas::fillPolygon(const std::vector<barcode::CanvasPoint>& points) {
  shapes.push_back({PaintedShape::Polygon, points, fill_, brush_, penWidth_});
}

// Solid brush and pen width 0 match a fresh canvas's state, which equality also compares.
PaintedShape rect(int x1, int y1, int x2, int y2, barcode::WinColor fill) {
  return {PaintedShape::Rectangle, {{x1, y1}, {x2, y2}}, fill, barcode::BrushStyle::Solid, 0};
}

}  // namespace qb::test

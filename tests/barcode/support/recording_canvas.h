/*
 * Stands in for a real drawing target: the setters keep the current state, and each drawing call
 * copies part of it into a PaintedShape at the end of a public list. Tests compare that list with
 * expected shapes, so the order of painting counts.
 */
#pragma once
// A drawing target that records what the symbol drawers paint.

#include <string>
#include <vector>

#include "barcode/twod/symbol_canvas.h"

namespace qb::test {

struct PaintedShape {
  enum Kind { Rectangle, Ellipse, Polygon } kind = Rectangle;
  std::vector<barcode::CanvasPoint> points;  // two corners, or the vertices
  barcode::WinColor fill = 0;
  barcode::BrushStyle brush = barcode::BrushStyle::Solid;
  int penWidth = 0;
  // Compares corners as given: the same area with its corners swapped is not equal.
  bool operator==(const PaintedShape&) const = default;
};

class RecordingCanvas : public barcode::SymbolCanvas {
 public:
  void setFillColor(barcode::WinColor color) override { fill_ = color; }
  void setBrushStyle(barcode::BrushStyle style) override { brush_ = style; }
  void setPenColor(barcode::WinColor color) override { penColor_ = color; }
  void setPenWidth(int width) override { penWidth_ = width; }
  void setPenStyle(barcode::PenStyle style) override { penStyle_ = style; }
  void fillRectangle(int x1, int y1, int x2, int y2) override;
  void drawEllipse(int x1, int y1, int x2, int y2) override;
  void fillPolygon(const std::vector<barcode::CanvasPoint>& points) override;

  // Grows until the canvas is destroyed, so a test uses a new canvas for each drawing.
  std::vector<PaintedShape> shapes;
  barcode::WinColor fillColor() const { return fill_; }
  // Pen style and pen colour are not part of a recorded shape.
  barcode::PenStyle penStyle() const { return penStyle_; }

 private:
  barcode::WinColor fill_ = 0;
  barcode::BrushStyle brush_ = barcode::BrushStyle::Solid;
  barcode::WinColor penColor_ = 0;
  int penWidth_ = 0;
  barcode::PenStyle penStyle_ = barcode::PenStyle::Solid;
};

// Rectangle corners as (x1, y1, x2, y2).
PaintedShape rect(int x1, int y1, int x2, int y2, barcode::WinColor fill = 0);

}  // namespace qb::test

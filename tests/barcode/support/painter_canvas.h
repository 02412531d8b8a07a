/*
 * The setters only store state; the three drawing methods read it and change the image, which the
 * constructor fills with white. A test draws first and then takes the finished picture through
 * image().
 */
#pragma once
// A drawing target that paints onto a QImage, for decoding what the symbol
// drawers produce.

#include <QImage>
#include <QPainter>

#include "barcode/twod/symbol_canvas.h"

namespace qb::test {

class PainterCanvas : public barcode::SymbolCanvas {
 public:
  PainterCanvas(int width, int height);
  void setFillColor(barcode::WinColor color) override { fill_ = color; }
  void setBrushStyle(barcode::BrushStyle style) override { brush_ = style; }
  void setPenColor(barcode::WinColor color) override { penColor_ = color; }
  void setPenWidth(int width) override { penWidth_ = width; }
  void setPenStyle(barcode::PenStyle style) override { penStyle_ = style; }
  void fillRectangle(int x1, int y1, int x2, int y2) override;
  void drawEllipse(int x1, int y1, int x2, int y2) override;
  void fillPolygon(const std::vector<barcode::CanvasPoint>& points) override;

  // The reference stays valid only while the canvas lives, and later drawing shows through it.
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  barcode::WinColor fill_ = 0;
  barcode::BrushStyle brush_ = barcode::BrushStyle::Solid;
  barcode::WinColor penColor_ = 0;
  // Width 0 makes drawEllipse leave out the outline, even with a solid pen.
  int penWidth_ = 0;
  barcode::PenStyle penStyle_ = barcode::PenStyle::Solid;
};

}  // namespace qb::test

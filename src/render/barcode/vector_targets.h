#pragma once
// The barcode targets bound to a vector surface: the linear layout's target
// and the two-dimensional symbol drawers' canvas, in the surface's units.

#include "barcode/twod/symbol_canvas.h"
#include "render/barcode/linear_target.h"
#include "render/vector_surface.h"

namespace qb::render {

class VectorLinearTarget : public LinearTarget {
 public:
  explicit VectorLinearTarget(VectorSurface& surface) : surface_(surface) {}
  void setFillColor(WinColor color) override { surface_.brushColor(color); }
  void fillRect(int x1, int y1, int x2, int y2) override;
  void setTextColor(WinColor color) override { surface_.textColor(color); }
  void setTextBackground(WinColor color) override { surface_.textBackColor(color); }
  void setFont(const document::FontSpec& font) override { surface_.font(&font); }
  int textWidth(std::string_view gbk) override { return surface_.textWidth(gbk); }
  int textHeight(std::string_view gbk) override { return surface_.textHeight(gbk); }
  void writeText(int x, int y, std::string_view gbk) override { surface_.writeTextByCharacters(x, y, gbk); }
  std::vector<platform::gdi::TextCluster> textClusters(std::string_view gbk) override {
    return surface_.textClusters(gbk);
  }
  void writeClusters(std::string_view gbk, const platform::gdi::TextOutOptions& placed) override {
    surface_.writeClusters(gbk, placed);
  }

 private:
  VectorSurface& surface_;
};

class VectorSymbolCanvas : public barcode::SymbolCanvas {
 public:
  explicit VectorSymbolCanvas(VectorSurface& surface) : surface_(surface) {}
  void setFillColor(barcode::WinColor color) override { surface_.brushColor(color); }
  void setBrushStyle(barcode::BrushStyle style) override;
  void setPenColor(barcode::WinColor color) override { surface_.penColor(color); }
  void setPenWidth(int width) override { surface_.penWidth(width); }
  void setPenStyle(barcode::PenStyle style) override;
  void fillRectangle(int x1, int y1, int x2, int y2) override;
  void drawEllipse(int x1, int y1, int x2, int y2) override { surface_.drawEllipse(x1, y1, x2, y2); }
  void fillPolygon(const std::vector<barcode::CanvasPoint>& points) override;

 private:
  VectorSurface& surface_;
};

}  // namespace qb::render

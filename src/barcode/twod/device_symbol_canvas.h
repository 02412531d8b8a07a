#pragma once
// The symbol drawers' target bound to a device context of the platform's
// drawing layer (raster bitmap, printer page or metafile), in the context's
// logical units.

#include "barcode/twod/symbol_canvas.h"
#include "platform/gdi/device/device_context.h"

namespace qb::barcode {

// Selects the pens and brushes the drawers ask for into the context; the
// context keeps them after drawing, as a canvas of the run time would.
class DeviceSymbolCanvas : public SymbolCanvas {
 public:
  explicit DeviceSymbolCanvas(platform::gdi::DeviceContext& dc) : dc_(dc) {}

  void setFillColor(WinColor color) override;
  void setBrushStyle(BrushStyle style) override;
  void setPenColor(WinColor color) override;
  void setPenWidth(int width) override;
  void setPenStyle(PenStyle style) override;
  void fillRectangle(int x1, int y1, int x2, int y2) override;
  void drawEllipse(int x1, int y1, int x2, int y2) override;
  void fillPolygon(const std::vector<CanvasPoint>& points) override;
  bool drawsModuleGrids() const override { return true; }
  void fillModules(const platform::gdi::ModuleGrid& grid) override;

 private:
  void selectBrush();
  void selectPen();

  platform::gdi::DeviceContext& dc_;
  WinColor fill_ = 0;
  BrushStyle brush_ = BrushStyle::Solid;
  WinColor penColor_ = 0;
  int penWidth_ = 0;
  PenStyle penStyle_ = PenStyle::Solid;
};

}  // namespace qb::barcode

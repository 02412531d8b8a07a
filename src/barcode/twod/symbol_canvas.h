#pragma once
// The small drawing target the two-dimensional symbol drawers paint on: a
// device-context-like surface with a fill colour, a pen and a brush, taking
// coordinates already truncated to whole canvas units. The device layer binds
// it to a real canvas; tests record what is painted.

#include <cstdint>
#include <vector>

#include "platform/gdi/geometry/module_grid.h"

namespace qb::barcode {

// Windows RGB (0x00BBGGRR); kNoColor means "none" (no background).
using WinColor = uint32_t;
inline constexpr WinColor kNoColor = 0xFF000000u;

enum class BrushStyle { Solid, Hollow };
enum class PenStyle { Solid, None };

struct CanvasPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

class SymbolCanvas {
 public:
  virtual ~SymbolCanvas() = default;
  virtual void setFillColor(WinColor color) = 0;
  virtual void setBrushStyle(BrushStyle style) = 0;
  virtual void setPenColor(WinColor color) = 0;
  virtual void setPenWidth(int width) = 0;
  virtual void setPenStyle(PenStyle style) = 0;
  // Fills the rectangle between two corners, given in either order.
  virtual void fillRectangle(int x1, int y1, int x2, int y2) = 0;
  // An ellipse in its bounding box, outlined with the pen, filled with the brush.
  virtual void drawEllipse(int x1, int y1, int x2, int y2) = 0;
  // A polygon filled with the fill colour.
  virtual void fillPolygon(const std::vector<CanvasPoint>& points) = 0;
  // A canvas that fills a whole grid of modules in one call answers true;
  // the drawers then hand it the grid of a symbol's modules instead of a
  // fill per module or run, and leave its pen and brush as the fills would.
  virtual bool drawsModuleGrids() const { return false; }
  // The grid's dark modules (edges in canvas units), each filled as
  // fillRectangle fills it, in the grid's colours and order.
  virtual void fillModules(const platform::gdi::ModuleGrid& grid) { (void)grid; }
};

// Where and how a symbol is drawn. One module is moduleMils x 2.54 x zoom
// canvas units; the box corners are in canvas units.
struct SymbolPlacement {
  float moduleMils = 10.0f;
  float zoom = 1.0f;
  int rotation = 0;  // 0, 90, 180 or 270 degrees, clockwise
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  WinColor barColor = 0;
  WinColor background = kNoColor;

  // Outputs of whole-pixel modules (a raster page) give the module's size
  // in canvas units directly; 0 derives it from the mils and the zoom.
  float moduleOverride = 0.0f;

  float moduleUnits() const { return moduleOverride > 0 ? moduleOverride : moduleMils * 2.54f * zoom; }
};

// Fills the box with the background (when there is one) and sets the fill
// colour back to the bar colour.
void paintSymbolBackground(SymbolCanvas& canvas, const SymbolPlacement& placement);

}  // namespace qb::barcode

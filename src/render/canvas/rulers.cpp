#include "render/canvas/rulers.h"

#include <cmath>

#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "render/barcode/device_linear_target.h"

namespace qb::render {

namespace gdi = platform::gdi;
using platform::truncToInt;

namespace {

constexpr double kEpsilon = 1e-7;

document::FontSpec rulerFont(int size, int escapement) {
  document::FontSpec font;
  font.face = "Arial";
  font.size = static_cast<float>(size);
  font.escapement = escapement;
  return font;
}

}  // namespace

std::vector<RulerTick> rulerTicks(double zoom, double offsetMm, int length, int depth, int unitDisplay) {
  std::vector<RulerTick> ticks;
  const int step = truncToInt(zoom * 100.0);
  if (step <= 0 || length <= 0) return ticks;
  const int t30 = truncToInt(depth * 0.3), t60 = truncToInt(depth * 0.6), t80 = truncToInt(depth * 0.8);
  const int off = truncToInt(offsetMm);
  const int n = length / step;
  const bool fine = zoom - 0.7 > kEpsilon;
  int x = 0;
  for (int i = 1; i <= n; ++i) {
    const int v = i - off - 1;
    RulerTick tick;
    tick.position = x;
    const int major = fine ? 10 : 50, middle = fine ? 5 : 10;
    if (v % major == 0) {
      tick.from = t30;
      tick.labelled = true;
      tick.label = std::to_string(unitDisplay == 1 ? v : v / 10);
      ticks.push_back(tick);
    } else if (v % middle == 0) {
      tick.from = fine ? t60 : t80;
      ticks.push_back(tick);
    } else if (fine) {
      tick.from = t80;
      ticks.push_back(tick);
    }
    x = truncToInt(x + step);
  }
  return ticks;
}

int fitRulerFont(CanvasSurface& buffer, int depth) {
  buffer.useCanvasUnits();
  DeviceLinearTarget target(buffer.dc(), kHundredthsMmPerPoint);
  const double a = 0.6 * depth;
  for (int i = 2; i <= 100; ++i) {
    target.setFont(rulerFont(i, 0));
    const int h1 = target.textHeight("888");
    target.setFont(rulerFont(i + 1, 0));
    const int h2 = target.textHeight("888");
    if (h1 <= a && a <= h2) return i + 1;
  }
  return 102;
}

void drawRuler(CanvasSurface& buffer, bool vertical, double zoom, double offsetMm, int unitDisplay,
               int fontSize) {
  buffer.clear();
  buffer.useCanvasUnits();
  gdi::DeviceContext& dc = buffer.dc();
  const int W = buffer.drawableWidth(), H = buffer.drawableHeight();
  const int depth = vertical ? W : H, length = vertical ? H : W;
  DeviceLinearTarget text(dc, kHundredthsMmPerPoint);
  text.setFont(rulerFont(fontSize, vertical ? 2700 : 0));
  text.setTextColor(0);
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0});
  for (const RulerTick& t : rulerTicks(zoom, offsetMm, length, depth, unitDisplay)) {
    if (vertical) {
      dc.moveTo({t.from, t.position});
      dc.lineTo({depth, t.position});
      if (t.labelled) text.writeText(truncToInt(depth * 0.6), t.position + truncToInt(depth * 0.2), t.label);
    } else {
      dc.moveTo({t.position, t.from});
      dc.lineTo({t.position, depth});
      if (t.labelled) text.writeText(t.position + truncToInt(depth * 0.2), truncToInt(depth * 0.1), t.label);
    }
  }
  const int d = depth / 40;
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0xFFFFFF});
  if (vertical) {
    dc.moveTo({0, 0});
    dc.lineTo({0, H});
  } else {
    dc.moveTo({0, d});
    dc.lineTo({W, d});
  }
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0x606060});
  if (vertical) {
    dc.moveTo({W - d, 0});
    dc.lineTo({W - d, H});
  } else {
    dc.moveTo({0, H - d});
    dc.lineTo({W, H - d});
  }
}

}  // namespace qb::render

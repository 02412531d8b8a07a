// The brush codes 2 to 7 on the two drawing paths that read them: the vector
// surface takes them in the platform's own hatch order, the printer's shapes
// in the order of the shape panels' hatch combos. Each fill is read back
// pixel by pixel and classified by the lines it shows.

#include <gtest/gtest.h>

#include "platform/gdi/raster/raster_dc.h"
#include "render/renderer_shapes.h"
#include "render/vector_surface.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

struct Lines {
  bool horizontal = false, vertical = false, falling = false, rising = false;
  bool operator==(const Lines&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Lines& l) {
  return out << (l.horizontal ? "horizontal " : "") << (l.vertical ? "vertical " : "")
             << (l.falling ? "falling " : "") << (l.rising ? "rising " : "") << "lines";
}

constexpr Lines kHorizontal{true, false, false, false};
constexpr Lines kVertical{false, true, false, false};
constexpr Lines kFalling{false, false, true, false};
constexpr Lines kRising{false, false, false, true};
constexpr Lines kCross{true, true, false, false};
constexpr Lines kDiagonalCross{false, false, true, true};

constexpr int kSize = 64;
constexpr int kSpan = 16;  // two pattern periods

// Which unbroken black lines of two pattern periods the middle of the
// canvas holds.
Lines linesOf(const Dib& dib) {
  const int x0 = 24, y0 = 24;
  auto black = [&](int x, int y) { return dib.colorAt(x, y) == 0; };
  auto line = [&](auto at) {
    for (int offset = 0; offset < 8; ++offset) {
      bool whole = true;
      for (int k = 0; k < kSpan && whole; ++k) whole = at(offset, k);
      if (whole) return true;
    }
    return false;
  };
  Lines lines;
  lines.horizontal = line([&](int o, int k) { return black(x0 + k, y0 + o); });
  lines.vertical = line([&](int o, int k) { return black(x0 + o, y0 + k); });
  lines.falling = line([&](int o, int k) { return black(x0 + o + k, y0 + k); });
  lines.rising = line([&](int o, int k) { return black(x0 + o + k, y0 + kSpan - 1 - k); });
  return lines;
}

Lines vectorSurfaceLines(int code) {
  RasterDc dc{*Dib::create(kSize, kSize)};
  dc.fillRect({0, 0, kSize, kSize}, Brush::solid(0xFFFFFF));
  VectorSurface surface;
  surface.deviceContext(&dc);
  surface.unitMode(0);
  surface.brushStyle(code);
  surface.brushColor(0);
  surface.fillRect(0, 0, kSize, kSize);
  return linesOf(dc.dib());
}

Lines printerLines(int code) {
  RasterDc dc{*Dib::create(kSize, kSize)};
  dc.fillRect({0, 0, kSize, kSize}, Brush::solid(0xFFFFFF));
  dc.fillRect({0, 0, kSize, kSize}, brushOf({0xFFFFFF, code, 0}));
  return linesOf(dc.dib());
}

TEST(HatchOrder, EachPathReadsTheCodesInItsOwnOrder) {
  struct Row {
    int code;
    Lines vectorSurface;
    Lines printer;
  };
  const Row rows[] = {
      {2, kHorizontal, kRising}, {3, kVertical, kCross},   {4, kFalling, kDiagonalCross},
      {5, kRising, kFalling},    {6, kCross, kHorizontal}, {7, kDiagonalCross, kVertical},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("brush code " + std::to_string(row.code));
    EXPECT_EQ(vectorSurfaceLines(row.code), row.vectorSurface);
    EXPECT_EQ(printerLines(row.code), row.printer);
  }
}

}  // namespace
}  // namespace qb::render

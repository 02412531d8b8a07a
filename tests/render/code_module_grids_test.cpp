// Two-dimensional symbols handed to a device context as one grid of
// modules: on a raster device the grid fills exactly the pixels a fill per
// module or run fills, at every rotation, at whole and at fractional module
// sizes, through a mapping that does not keep units, in one colour and in
// the colours of a multicoloured QR Code; the context's pen and brush end
// as the fills leave them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "barcode/twod/device_symbol_canvas.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/code2d_settings.h"
#include "document/multi_colour_settings.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/random_source.h"
#include "render/barcode/raster_surface_symbols.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

// The device canvas, drawing module by module and run by run as a canvas
// without grids does.
class ModuleByModuleCanvas : public barcode::DeviceSymbolCanvas {
 public:
  using DeviceSymbolCanvas::DeviceSymbolCanvas;
  bool drawsModuleGrids() const override { return false; }
};

struct Kind {
  int line;
  barcode::Symbology symbology;
  std::string data;
  std::string layout = {};
};

struct Scale {
  const char* name;
  float moduleMils;
  float moduleOverride;  // 0: from the mils
  // Logical units of the window per 1,000 pixels of the viewport.
  int windowPerThousand;
};

gdi::RasterDc whitePage(const Scale& scale) {
  gdi::RasterDc dc(*gdi::Dib::create(900, 900, gdi::DibOptions{24, 300, 300}));
  dc.fillRect({0, 0, 900, 900}, gdi::Brush::solid(0xFFFFFF));
  dc.setMapMode(gdi::MapMode::Anisotropic);
  dc.setWindowExt({std::abs(scale.windowPerThousand), scale.windowPerThousand});
  dc.setViewportExt({1000, 1000});
  return dc;
}

barcode::SymbolPlacement placementOf(const Scale& scale, int rotation, float unitsPerPixel) {
  barcode::SymbolPlacement p;
  p.moduleMils = scale.moduleMils;
  p.moduleOverride = scale.moduleOverride;
  p.rotation = rotation;
  p.x1 = 31.7f * unitsPerPixel;
  p.y1 = 43.2f * unitsPerPixel;
  p.x2 = p.x1 + 820 * unitsPerPixel;
  p.y2 = p.y1 + 820 * unitsPerPixel;
  p.barColor = 0x00402010;
  p.background = 0x00E0F0FF;
  return p;
}

std::optional<EncodedSymbol> encoded(const Kind& k) {
  document::Code2DSettings settings = qb::test::sampleCode2D(barcode::storedCode(k.symbology), k.data);
  settings.gs1Layout = k.layout;
  return encodeCode2D(settings, k.data);
}

bool samePixels(const gdi::Dib& a, const gdi::Dib& b) {
  return a.imageByteSize() == b.imageByteSize() && std::memcmp(a.bits(), b.bits(), a.imageByteSize()) == 0;
}

TEST(CodeModuleGrids, GridFillsThePixelsOfTheFillsOfItsModules) {
  const Kind kinds[] = {
      {__LINE__, barcode::Symbology::QrCode, "Quilbar grid QR 0123456789"},
      {__LINE__, barcode::Symbology::DataMatrix, "Quilbar Data Matrix"},
      {__LINE__, barcode::Symbology::Gs1DataMatrix, "0109501101530003", "2-14"},
      {__LINE__, barcode::Symbology::Aztec, "Quilbar Aztec"},
      {__LINE__, barcode::Symbology::Pdf417, "Quilbar PDF417"},
      {__LINE__, barcode::Symbology::MicroPdf417, "MicroPDF417 text"},
  };
  const Scale scales[] = {
      {"three whole pixels a module", 0, 3, 1000},
      {"13 mils in 0.01 mm at 300 dpi", 13, 0, 8467},
      {"10 mils in 0.01 mm at 300 dpi", 10, 0, 8467},
      {"7 mils, y flipped", 7, 0, -8467},
  };
  for (const Kind& k : kinds) {
    const std::optional<EncodedSymbol> symbol = encoded(k);
    ASSERT_TRUE(symbol) << "kind at line " << k.line;
    for (const Scale& scale : scales)
      for (int rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE("kind at line " + std::to_string(k.line) + ", " + scale.name + ", rotated " +
                     std::to_string(rotation));
        gdi::RasterDc grid = whitePage(scale), modules = whitePage(scale);
        const float unitsPerPixel = std::abs(static_cast<float>(scale.windowPerThousand)) / 1000.0f;
        barcode::SymbolPlacement p = placementOf(scale, rotation, unitsPerPixel);
        if (scale.windowPerThousand < 0) {
          p.y1 = -p.y1;
          p.y2 = -p.y2;
        }
        barcode::DeviceSymbolCanvas gridCanvas(grid);
        ModuleByModuleCanvas moduleCanvas(modules);
        drawEncodedSymbol(gridCanvas, *symbol, p);
        drawEncodedSymbol(moduleCanvas, *symbol, p);
        EXPECT_TRUE(samePixels(grid.dib(), modules.dib()));
        EXPECT_EQ(grid.brush(), modules.brush());
        EXPECT_EQ(grid.pen(), modules.pen());
      }
  }
}

// The colour patterns of a multicoloured QR Code, finders drawn as rings
// among them and random colours among them: the grid holds a colour per
// module, the rings are drawn where they were, and the colours are drawn
// once a module as before.
TEST(CodeModuleGrids, MulticolouredQrCodesFillTheSamePixels) {
  const std::optional<EncodedSymbol> symbol =
      encoded({__LINE__, barcode::Symbology::QrCode, "Colour patterns"});
  ASSERT_TRUE(symbol);
  const Scale scales[] = {{"four whole pixels a module", 0, 4, 1000}, {"13 mils", 13, 0, 8467}};
  for (const Scale& scale : scales)
    for (int style = 1; style <= 8; ++style)
      for (int rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(std::string(scale.name) + ", pattern " + std::to_string(style) + ", rotated " +
                     std::to_string(rotation));
        document::MultiColourSettings colours;
        colours.enabled = 1;
        colours.colours = document::defaultMultiColours();
        colours.order = 0;
        colours.range = std::to_string(style);
        gdi::RasterDc grid = whitePage(scale), modules = whitePage(scale);
        const barcode::SymbolPlacement p = placementOf(scale, rotation, scale.windowPerThousand / 1000.0f);
        // Random colours come from the same draws for both.
        const std::vector<int32_t> draws = {3, 1, 200, 77, 5, 255, 14, 2, 90, 160, 31};
        platform::ScriptedRandom gridRandom(draws), moduleRandom(draws);
        barcode::DeviceSymbolCanvas gridCanvas(grid);
        ModuleByModuleCanvas moduleCanvas(modules);
        {
          const platform::RandomOverride use(gridRandom);
          drawEncodedSymbol(gridCanvas, *symbol, p, &colours);
        }
        {
          const platform::RandomOverride use(moduleRandom);
          drawEncodedSymbol(moduleCanvas, *symbol, p, &colours);
        }
        EXPECT_EQ(gridRandom.draws(), moduleRandom.draws());
        EXPECT_TRUE(samePixels(grid.dib(), modules.dib()));
        EXPECT_EQ(grid.brush(), modules.brush());
        EXPECT_EQ(grid.pen(), modules.pen());
      }
}

}  // namespace
}  // namespace qb::render

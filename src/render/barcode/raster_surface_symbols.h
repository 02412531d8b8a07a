#pragma once
// Two-dimensional codes on the raster surface, in output pixels: the
// object's data encoded by its symbology and options, the symbol's size, and
// its modules drawn in a box at any of the four rotations, each module edge
// where the printed page has it.

#include <optional>
#include <string_view>

#include "barcode/module_matrix.h"
#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/symbol_canvas.h"
#include "document/code2d_settings.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"
#include "render/raster_surface.h"

namespace qb::render {

// One encoded symbol: run rows (PDF417, MicroPDF417, Data Matrix, MaxiCode)
// or a module matrix (QR Code, GS1 QR Code, Aztec, GS1 Data Matrix).
struct EncodedSymbol {
  enum class Kind { RunRows, RunRowsMatrix, SquareMatrix, RectMatrix, MaxiCode } kind = Kind::RunRows;
  barcode::Symbology symbology{};
  barcode::ModuleRunRows rows;
  int rowHeight = 1;  // modules per row of PDF417 and MicroPDF417
  barcode::ModuleMatrix matrix;
  int width = 0;   // modules per side, or columns
  int height = 0;  // rows of a rectangular matrix
};

// The symbol of `text` by the object's symbology and options; nothing when
// the encoder refuses it, so that no earlier symbol can be drawn in its place.
std::optional<EncodedSymbol> encodeCode2D(const document::Code2DSettings& settings, std::string_view text);

// One module of `mils` in output pixels, as the printed page has it: its
// exact length (4.5 pixels for 15 mils at 300 dpi), or whole printer dots
// of the pixel driver's resolution.
double rasterModulePixels(const OutputResolution& r, float mils);

// Width and height of the symbol in output pixels at the rotation: the
// pixels its modules, drawn at their exact places, cover.
void measureRasterSymbol(const OutputResolution& r, const EncodedSymbol& symbol, float mils, int rotation,
                         int& width, int& height);

// The printer's measure of the symbol with modules `module` units long
// (printer dots or 0.01 mm, not rounded): width and height exchanged at 90
// and 270 degrees. False for MaxiCode, which is never measured, and for
// symbols without rows.
bool measureSymbolExtent(const EncodedSymbol& symbol, float module, int rotation, float& width,
                         float& height);

struct RasterSymbolStyle {
  float moduleMils = 10.0f;
  int rotation = 0;
  WinColor barColor = 0;
  WinColor background = kTransparent;
  // Multicolour settings of a QR symbol (the only one with colour regions).
  const document::MultiColourSettings* multiColour = nullptr;
};

// Draws the symbol on any symbol canvas (a raster surface, a printer page):
// background, then its modules by the form of the encoder's result. The
// multicolour settings apply to QR symbols only; null draws one colour.
void drawEncodedSymbol(barcode::SymbolCanvas& canvas, const EncodedSymbol& symbol,
                       const barcode::SymbolPlacement& placement,
                       const document::MultiColourSettings* multiColour = nullptr);

// Draws the symbol in the box (output pixels) on the surface.
void drawRasterSymbol(RasterSurface& surface, const EncodedSymbol& symbol, const SymbolBox& box,
                      const RasterSymbolStyle& style);

}  // namespace qb::render

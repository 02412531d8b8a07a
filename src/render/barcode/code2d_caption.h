#pragma once
// The human-readable caption of a two-dimensional code: its lines by the
// line-break mode, the picture size the export gives it, and the writing of
// the lines beside the symbol on any output.

#include <functional>
#include <string>
#include <vector>

#include "document/code2d_settings.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"

namespace qb::render {

// The caption's lines; empty for an empty text or a mode outside the list.
std::vector<std::string> splitCaptionLines(std::string_view text,
                                           const document::Code2DTextSettings& settings);

// Grows the picture of an exported code for its caption and moves the symbol
// box to leave room for it; `width` and `height` come back as the picture size.
// `lineHeight` and `widest` are measured in the caption's font (0.01 mm).
void layoutExportCaption(const document::Code2DTextSettings& settings, int rotation, int lineCount,
                         int lineHeight, int widest, SymbolBox& symbol, float& width, float& height);

// Output units of a caption: millimetres to the output, and the font scale.
struct CaptionUnits {
  std::function<double(double mm)> fromMm = [](double mm) { return mm * 100.0; };
  float fontScale = 1.0f;
};

// The caption units of the outputs: the design canvas at a zoom (0.01 mm ×
// zoom, font × zoom), the printer (printer units), the raster surface
// (output pixels) and the vector surface of the export (0.01 mm).
CaptionUnits canvasCaptionUnits(float zoom);
CaptionUnits printerCaptionUnits(const OutputResolution& r);
CaptionUnits rasterCaptionUnits(const OutputResolution& r);

// Writes the caption beside the symbol box on the target.
void drawCode2DCaption(LinearTarget& target, std::string_view text,
                       const document::Code2DTextSettings& settings, const SymbolBox& box, int rotation,
                       const CaptionUnits& units = {});

// Every code has a caption but MaxiCode, whose symbol is not its data.
bool code2DHasCaption(barcode::Symbology symbology);
// The caption of a code's data: the GS1 display form (each application
// identifier in parentheses) for GS1 QR Code, GS1 Data Matrix and the GS1
// text code, else the data itself.
std::string code2DCaptionText(const document::Code2DSettings& settings, std::string_view data);
// The caption of a code object beside its symbol box, by the code's caption
// settings and rotation; nothing for MaxiCode or with the caption hidden.
void drawCode2DObjectCaption(LinearTarget& target, const document::Code2DSettings& settings,
                             std::string_view data, const SymbolBox& box, const CaptionUnits& units = {});

}  // namespace qb::render

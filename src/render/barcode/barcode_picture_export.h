#pragma once
// One barcode or two-dimensional code of the document written alone, at its
// true size in 0.01 mm, as an enhanced metafile or a placeable Windows
// metafile recorded on a vector surface.

#include <string>

#include "document/label_object.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/vector_surface.h"

namespace qb::render {

// What one export loads from its object and draws from (0.01 mm).
struct BarcodeExportState {
  SymbolBox symbolBox;
  float outerWidth = 0;  // picture width of a code, total symbol width of a barcode
  float outerHeight = 0;
  barcode::Symbology symbology{};
  std::string text;
  int rotation = 0;
  WinColor barColour = 0;
  WinColor backgroundColour = 0xFFFFFF;
  OutputResolution units;  // the printer units of the bar widening and MaxiCode's size
};

// Whether the picture was written, with what the export drew from.
struct BarcodePictureExport {
  bool written = false;
  BarcodeExportState state;
  explicit operator bool() const { return written; }
};

// Exports `object` (a linear barcode or a two-dimensional code) to `path`.
// `dataText`, when not empty, replaces the object's data (the caller has
// applied the object's data processing to it); an empty one exports the
// object's data with its affixes. For a two-dimensional code the symbol is
// the encoding stored in the object and the text only changes its caption.
// Written when the recording was closed and written. `units` are the
// printer units the object's settings are designed in.
BarcodePictureExport renderBarcodeToPictureFile(VectorSurface& surface, const document::LabelObject& object,
                                                const OutputResolution& units, const std::string& path,
                                                bool windowsMetafile, const std::string& dataText = {});

// Keeps `symbol` in the code's settings (its run rows or its module matrix
// and size), where the export above draws a two-dimensional code from.
void keepEncodedSymbol(document::Code2DSettings& settings, const EncodedSymbol& symbol);

}  // namespace qb::render

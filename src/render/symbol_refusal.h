#pragma once
// Why a barcode or two-dimensional code of a label cannot print as the label
// asks: its data makes no symbol at the code's fixed size and error level,
// or the symbol runs past the label's edge, where the cut symbol reads as
// nothing or, worse, as other valid data. The print job asks it of every
// code it settles; the designer asks it when the data or the size is set.

#include <memory>
#include <optional>
#include <string>

#include "barcode/linear/data_check.h"
#include "document/label_document.h"
#include "platform/gdi/geometry/output_resolution.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::render {

// A label's box in 0.01 mm from its top-left corner.
struct LabelBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether the box leaves the label of `page` on any side by more than
// `tolerance` (0.01 mm).
bool boxRunsOffLabel(const LabelBox& box, const document::LabelPage& page, float tolerance);

// Whether the object's stored box (the symbol's on the design canvas)
// leaves the label.
bool objectRunsOffLabel(const document::LabelObject& object, const document::LabelPage& page);

// Where the two-dimensional symbol lies on the label when it is printed
// with modules `module` (0.01 mm) long: at its natural size from the box's
// corner its rotation draws from, from the first corner when its caption is
// shown. Nothing for a symbol without rows.
std::optional<LabelBox> printedSymbolBox(const document::LabelObject& object, const EncodedSymbol& symbol,
                                         float module);

// A module of `mils` as the printer draws it, in 0.01 mm: whole printer
// dots with the pixel driver.
float printedModuleLength(const platform::gdi::OutputResolution& units, float mils);

// What settling a code found: the refusal (the question for the user, a
// kind-1 check), and the two-dimensional symbol the text makes, kept for
// drawing so that it is encoded once.
struct SymbolSettle {
  std::optional<barcode::BarcodeCheckResult> refusal;
  std::shared_ptr<const EncodedSymbol> symbol;
};

// The check of a barcode or two-dimensional code printed with `text` in
// printer units `units`; other objects pass.
SymbolSettle settleSymbol(const document::LabelDocument& document, const document::LabelObject& object,
                          const std::string& text, const platform::gdi::OutputResolution& units);

// The messages (GBK, UI language): the data of a two-dimensional code that
// makes no symbol, and a code of `width` x `height` (0.01 mm) past the
// label's edge.
std::string unencodableCodeMessage(std::string_view data);
// Why the code's data makes no symbol: the AI a GS1 reader would reject
// (GS1 QR Code, GS1 Data Matrix, Aztec Code with its GS1 flag), else
// unencodableCodeMessage.
std::string refusedCodeMessage(const document::Code2DSettings& settings, std::string_view text);
// The element string fault of a GS1 code's data (an Aztec Code's with its
// GS1 flag); nothing for other codes.
std::optional<barcode::Gs1Fault> code2DGs1Fault(const document::Code2DSettings& settings,
                                                std::string_view text);
std::string offLabelCodeMessage(float width, float height, const document::LabelPage& page);

}  // namespace qb::render

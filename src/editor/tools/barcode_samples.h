#pragma once
// The sample data the barcode page shows after a reset, per symbology: the
// symbology table's sample, the one the type list shows when the code is
// picked, which each symbology's encoder accepts as it stands.
#include <optional>
#include <string>

#include "barcode/symbology.h"

namespace qb::editor {

// Nothing for the codes without a sample (41, 42 and unknown codes).
std::optional<std::string> sampleBarcodeData(barcode::Symbology symbology);

// The thirteen-digit EAN-13 sample: 690, nine digits, the check digit.
std::string ean13Sample();

// The samples of the two-dimensional page: the product name for most codes,
// AI 01 with a GTIN-14 and its check digit for the GS1 codes (110 to 112),
// a structured carrier message (CR LF between its lines) for MaxiCode.
std::string code2DSampleData(barcode::Symbology symbology);

}  // namespace qb::editor

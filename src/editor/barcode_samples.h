#pragma once
// The sample data the barcode page shows after a reset, per SymbologyCode:
// data each symbology's encoder accepts as it stands, its check digits
// computed by the encoders' own routines.
#include <optional>
#include <string>

namespace qb::editor {

// Nothing for the codes without a sample (41, 42 and unknown codes).
std::optional<std::string> sampleBarcodeData(int symbology);

// The thirteen-digit EAN-13 sample: 690, nine digits, the check digit.
std::string ean13Sample();

}  // namespace qb::editor

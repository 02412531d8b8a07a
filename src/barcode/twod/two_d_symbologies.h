#pragma once
// The two-dimensional symbologies: their place in the type list, and the
// form of their encoders' results.

#include <vector>

#include "barcode/symbology.h"

namespace qb::barcode {

// The two-dimensional codes start here; the linear ones lie below.
inline constexpr int kFirstTwoDCode = storedCode(Symbology::Pdf417);

enum class TwoDResultForm {
  RunRows,        // ModuleRunRows with a row height from the options (PDF417, MicroPDF417)
  MatrixRunRows,  // ModuleRunRows one module high (Data Matrix)
  SquareMatrix,   // ModuleMatrix n x n (QR Code, GS1 QR Code, Aztec Code)
  RectMatrix,     // ModuleMatrix width x rows (GS1 Data Matrix)
  MaxiCodeRows,   // 33 rows of 30 module values
};

struct TwoDSymbology {
  Symbology code;
  const char* name;  // as the type list shows it (the symbologies' table's)
  int listPosition;  // 1-based place in the type list
  TwoDResultForm form;
  int optionPage;  // the page of the code panel's option tabs that holds its options
};

// The eight listed codes in code order.
const std::vector<TwoDSymbology>& twoDSymbologies();
const TwoDSymbology* findTwoDSymbology(Symbology code);
// The type list's entries in their order.
std::vector<const TwoDSymbology*> twoDSymbologiesInListOrder();
// GS1 codes turn their data into a GS1 element string before encoding.
bool isGs1TwoDCode(Symbology code);

}  // namespace qb::barcode

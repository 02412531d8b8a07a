#pragma once
// The labels the label-printer tests print: one 100 x 150 mm label for a
// label printer holding one symbol of every symbology a shop prints
// (EAN-13, Code 128, Code 39, Interleaved 2 of 5, GS1-128, QR Code, Data
// Matrix), all at one narrow module width.

#include <string>
#include <vector>

#include "document/label_document.h"

namespace qb::print::test {

struct TableSymbol {
  const char* name;
  int objectType;  // 8 linear barcode, 14 two-dimensional code
  barcode::Symbology symbology;
  const char* data;
  const char* decoded;  // what zxing-cpp reads
  const char* format;   // zxing-cpp's reader
};

const std::vector<TableSymbol>& tableSymbols();

struct SymbolTableOptions {
  float linearMils = 10;  // the narrow module of every linear symbol
  float codeMils = 10;    // the module of every two-dimensional code
  // The pixel driver at `designDpi`: every module snapped to whole dots
  // as the print settings window snaps them.
  bool pixelDriver = false;
  int designDpi = 0;
};

// Objects in tableSymbols() order, each its own object of the label.
document::LabelDocument symbolTableLabel(const SymbolTableOptions& options);

// The two codes every shop prints, EAN-13 and Code 128, on a label small
// enough for the narrowest label printer's paper (a DYMO's 2.25 x 4 in,
// 57.15 x 101.6 mm), inside the margins its driver keeps.
const std::vector<TableSymbol>& pairSymbols();
struct PairLabelOptions {
  float mils = 10;  // the narrow module of both codes
  bool pixelDriver = false;
  int designDpi = 0;
  float widthMm = 57.15f;
  float heightMm = 101.6f;
};
// Objects in pairSymbols() order.
document::LabelDocument symbolPairLabel(const PairLabelOptions& options);

}  // namespace qb::print::test

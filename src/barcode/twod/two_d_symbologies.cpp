#include "barcode/twod/two_d_symbologies.h"

#include <algorithm>

namespace qb::barcode {

namespace {

struct TwoDRow {
  Symbology code;
  int listPosition;
  TwoDResultForm form;
  int optionPage;
};

// The listed codes with their list places, results and option pages; their
// names are the symbologies' table's.
constexpr TwoDRow kTwoDRows[] = {
    {Symbology::Pdf417, 2, TwoDResultForm::RunRows, 0},
    {Symbology::QrCode, 4, TwoDResultForm::SquareMatrix, 1},
    {Symbology::DataMatrix, 5, TwoDResultForm::MatrixRunRows, 2},
    {Symbology::MaxiCode, 6, TwoDResultForm::MaxiCodeRows, 3},
    {Symbology::MicroPdf417, 3, TwoDResultForm::RunRows, 4},
    {Symbology::Aztec, 1, TwoDResultForm::SquareMatrix, 5},
    {Symbology::Gs1QrCode, 7, TwoDResultForm::SquareMatrix, 1},
    {Symbology::Gs1DataMatrix, 8, TwoDResultForm::RectMatrix, 2},
};

}  // namespace

const std::vector<TwoDSymbology>& twoDSymbologies() {
  static const std::vector<TwoDSymbology> table = [] {
    std::vector<TwoDSymbology> rows;
    for (const TwoDRow& row : kTwoDRows)
      rows.push_back(
          {row.code, findSymbologyRow(row.code)->utf8Name, row.listPosition, row.form, row.optionPage});
    return rows;
  }();
  return table;
}

const TwoDSymbology* findTwoDSymbology(Symbology code) {
  for (const TwoDSymbology& entry : twoDSymbologies())
    if (entry.code == code) return &entry;
  return nullptr;
}

std::vector<const TwoDSymbology*> twoDSymbologiesInListOrder() {
  std::vector<const TwoDSymbology*> list;
  for (const TwoDSymbology& entry : twoDSymbologies()) list.push_back(&entry);
  std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->listPosition < b->listPosition; });
  return list;
}

bool isGs1TwoDCode(Symbology code) { return hasSymbologyFlag(code, kGs1Data); }

}  // namespace qb::barcode

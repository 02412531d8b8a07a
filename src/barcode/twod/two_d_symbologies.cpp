#include "barcode/twod/two_d_symbologies.h"

#include <algorithm>

namespace qb::barcode {

const std::vector<TwoDSymbology>& twoDSymbologies() {
  static const std::vector<TwoDSymbology> table = {
      {kPdf417Code, "PDF 417", 2, TwoDResultForm::RunRows, 0},
      {kQrCode, "QR Code", 4, TwoDResultForm::SquareMatrix, 1},
      {kDataMatrixCode, "Data Matrix", 5, TwoDResultForm::MatrixRunRows, 2},
      {kMaxiCode, "MaxiCode", 6, TwoDResultForm::MaxiCodeRows, 3},
      {kMicroPdf417Code, "MicroPDF 417", 3, TwoDResultForm::RunRows, 4},
      {kAztecCode, "Aztec Code", 1, TwoDResultForm::SquareMatrix, 5},
      {kGs1QrCode, "GS1 QR Code", 7, TwoDResultForm::SquareMatrix, 1},
      {kGs1DataMatrixCode, "GS1 Data Matrix", 8, TwoDResultForm::RectMatrix, 2},
  };
  return table;
}

const TwoDSymbology* findTwoDSymbology(int code) {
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

bool isGs1TwoDCode(int code) {
  return code == kGs1QrCode || code == kGs1DataMatrixCode || code == kGs1ReservedCode;
}

}  // namespace qb::barcode

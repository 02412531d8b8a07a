#pragma once
// The two-dimensional symbology codes: names as the type list shows them,
// their place in that list, and the form of their encoders' results.

#include <vector>

namespace qb::barcode {

// The two-dimensional codes start here; the linear ones lie below.
inline constexpr int kFirstTwoDCode = 100;
inline constexpr int kPdf417Code = 100;
inline constexpr int kQrCode = 101;
inline constexpr int kDataMatrixCode = 102;
inline constexpr int kMaxiCode = 103;
inline constexpr int kMicroPdf417Code = 104;
inline constexpr int kAztecCode = 106;
inline constexpr int kGs1QrCode = 110;
inline constexpr int kGs1DataMatrixCode = 111;
inline constexpr int kGs1ReservedCode = 112;  // no list entry, no encoder, no drawer
// Codes of no symbology that label files may still carry: no list entry, no
// encoder, no options; such a code keeps the box it is drawn in.
inline constexpr int kReservedCode105 = 105;
inline constexpr int kReservedCode107 = 107;
inline constexpr int kReservedCode108 = 108;

enum class TwoDResultForm {
  RunRows,        // ModuleRunRows with a row height from the options (PDF417, MicroPDF417)
  MatrixRunRows,  // ModuleRunRows one module high (Data Matrix)
  SquareMatrix,   // ModuleMatrix n x n (QR Code, GS1 QR Code, Aztec Code)
  RectMatrix,     // ModuleMatrix width x rows (GS1 Data Matrix)
  MaxiCodeRows,   // 33 rows of 30 module values
};

struct TwoDSymbology {
  int code;
  const char* name;  // as the type list shows it
  int listPosition;  // 1-based place in the type list
  TwoDResultForm form;
  int optionPage;  // the page of the code panel's option tabs that holds its options
};

// The eight listed codes in code order.
const std::vector<TwoDSymbology>& twoDSymbologies();
const TwoDSymbology* findTwoDSymbology(int code);
// The type list's entries in their order.
std::vector<const TwoDSymbology*> twoDSymbologiesInListOrder();
// GS1 codes turn their data into a GS1 element string before encoding.
bool isGs1TwoDCode(int code);

}  // namespace qb::barcode

#pragma once
// The facts of every linear symbology in one place: its code, the name the
// symbology combo shows and label files store, its place in that combo, the
// encoder family, the check methods it offers and the rules its data entry
// follows. Encoders, panels, dialogs and the painter read this table instead
// of repeating the facts.

#include <string>
#include <string_view>
#include <vector>

namespace qb::barcode {

// Codes with a fixed meaning outside the table's rows.
inline constexpr int kGenericDataCode = 1000;  // composed data without a symbology

// The encoder family that turns a symbology's data into an element string.
enum class LinearEncoder {
  None,  // no encoder (the generic data code)
  Interleaved2of5,
  Industrial2of5,
  Matrix2of5,
  Code39,
  Code39FullAscii,
  Code128FixedSet,
  Code128Auto,
  Gs1128Auto,
  Gs1128Multi,
  Code93,
  Code93FullAscii,
  Msi,
  Postnet,
  Codabar,
  Ean8,
  Ean13,
  UpcA,
  UpcE,
  AddOn2,
  AddOn5,
  Code11,
  Telepen,
};

// How the data entry of the barcode panel treats a commit for the symbology.
enum class EntryRule {
  MaxLength,           // the data box's maximum length, when not 0, is the only length
  PrependZeroWhenOdd,  // odd-length data box text gets "0" in front
  CodabarEnds,         // the full text starts and ends with one of A, B, C, D
  Code11Characters,    // the full text holds only digits and "-"
  FullTextLengths,     // the full text (prefix + data + suffix) has one of `entryLengths`
  DataLengths,         // the data box text alone has one of `entryLengths`
};

struct SymbologyInfo {
  int code = 0;
  std::string name;                     // GBK, exactly as stored (trailing blanks included)
  int listPosition = 0;                 // 1-based item of the symbology combo, 0 = not listed
  bool replacesControlSymbols = false;  // "<GS>" and the other names become control bytes
  LinearEncoder encoder = LinearEncoder::None;
  int encodeAs = 0;                       // the code whose rules the encoder applies (35 → 32, 44 → 17)
  std::vector<std::string> checkMethods;  // items of the check-method combo; index = method
  int dataBoxMaxLength = 0;               // maximum length of the panel's data box, 0 = no limit
  int fixedInputLength = 0;               // length shown for print-time input, 0 = free
  EntryRule entryRule = EntryRule::MaxLength;
  std::vector<int> entryLengths;  // the lengths of FullTextLengths / DataLengths, in message order
  bool usesRatio = false;         // wide elements follow the wide-to-narrow ratio
  bool eanUpc = false;            // EAN/UPC family (guard bars, digit groups, add-ons)
};

// Every row: the 37 listed linear symbologies in code order, then the
// generic data code 1000.
const std::vector<SymbologyInfo>& linearSymbologies();
// The row of a code, or nullptr for a code that is not linear (41, 42, two-dimensional codes…).
const SymbologyInfo* findSymbology(int code);
// The listed symbologies in the order of the symbology combo.
std::vector<const SymbologyInfo*> symbologiesInListOrder();

}  // namespace qb::barcode

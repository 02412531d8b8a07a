#pragma once
// The facts of every linear symbology in one place: its code and stored name
// (the symbologies' table's, symbologies.inc), its place in the symbology
// combo, the encoder family, the check methods it offers and the rules its
// data entry follows. Encoders, panels, dialogs and the painter read this
// table instead of repeating the facts.

#include <string>
#include <string_view>
#include <vector>

#include "barcode/symbology.h"

namespace qb::barcode {

// The sample data of the symbologies without one of their own, and the text
// measured in place of an empty data text.
inline constexpr const char* kEightDigitSample = "12345678";

// Readers' buffers and label widths end far below this many data
// characters of any linear symbology (GS1-128 allows 48, a Code 39 or
// Code 128 symbol of a hundred characters is already wider than a label).
inline constexpr int kPracticalLinearLength = 256;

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
  Symbology code{};
  std::string name;                     // GBK, exactly as stored (trailing blanks included)
  int listPosition = 0;                 // 1-based item of the symbology combo, 0 = not listed
  bool replacesControlSymbols = false;  // "<GS>" and the other names become control bytes
  LinearEncoder encoder = LinearEncoder::None;
  Symbology encodeAs{};                   // the code whose rules the encoder applies (35 → 32, 44 → 17)
  std::vector<std::string> checkMethods;  // items of the check-method combo; index = method
  int dataBoxMaxLength = 0;               // maximum length of the panel's data box, 0 = no limit
  int fixedInputLength = 0;               // length shown for print-time input, 0 = free
  EntryRule entryRule = EntryRule::MaxLength;
  std::vector<int> entryLengths;  // the lengths of FullTextLengths / DataLengths, in message order
  bool usesRatio = false;         // wide elements follow the wide-to-narrow ratio
  // What the panel's data box takes: digits only, or letters turned to capitals.
  bool digitsOnly = false;
  bool upperCase = false;
  std::string sampleData;  // shown in the data box when the symbology is chosen
  // EAN/UPC. The main symbols 23 to 27 carry the EAN/UPC options: their quiet
  // zones, guard bars, digit groups under the bars, an add-on after them. The
  // element strings of these and of the add-ons 28 and 29 hold the marks "x"
  // and "y" that widen or narrow the element before them by 1/13 module.
  bool eanUpc = false;           // a main EAN/UPC symbol (23 to 27)
  bool thirteenthMarks = false;  // "x" and "y" are width marks (23 to 29)
  int eanUpcLength = 0;          // digits of the symbol, check digit included (23 to 29), else 0
  int leftQuietModules = 0;      // quiet zone before the bars of a main EAN/UPC symbol, in modules
  int rightQuietModules = 0;     // and after them
  // The most data bytes a symbol of this symbology is drawn from. Beyond it
  // no reader takes the symbol whole, and its modules would only multiply
  // the drawing's time and memory: the data check refuses such data.
  int practicalLength = kPracticalLinearLength;
};

// Every row: the 37 listed linear symbologies in code order, then the
// generic data code 1000.
const std::vector<SymbologyInfo>& linearSymbologies();
// The row of a code, or nullptr for a code that is not linear (41, 42, two-dimensional codes…).
const SymbologyInfo* findSymbology(Symbology code);
// The listed symbologies in the order of the symbology combo.
std::vector<const SymbologyInfo*> symbologiesInListOrder();

// The table's EAN/UPC facts for any code, 0 or false for a code that is not linear.
bool isEanUpc(Symbology code);                // a main EAN/UPC symbol (23 to 27)
bool hasThirteenthMarks(Symbology code);      // EAN/UPC and their add-ons (23 to 29)
int eanUpcLength(Symbology code);             // 8, 13, 12, 7, 7 for 23 to 27; 2, 5 for 28, 29
int eanUpcLeftQuietModules(Symbology code);   // 7, 11, 9, 9, 9 for 23 to 27
int eanUpcRightQuietModules(Symbology code);  // 7, 7, 9, 7, 7 for 23 to 27
// A linear code (10 to 99), as against the two-dimensional codes from 100.
bool isLinearCode(Symbology code);
// The Interleaved 2 of 5 family: plain, ITF-14 and SCC-14 (ITF).
bool isItfFamily(Symbology code);
// The 14-digit ITF symbols, ITF-14 and SCC-14 (ITF).
bool isItf14Symbol(Symbology code);
// The GS1-128 symbols of element strings (GS1-128 A, B, C, Auto and Multi).
bool isGs1ElementSymbol(Symbology code);
// The GS1 keys on GS1-128 (SSCC-18, EAN-14, SCC-14 (EAN-128)): their data is
// the key, its AI and check digit added when missing.
bool isGs1KeySymbol(Symbology code);
// The linear codes whose check character is computed by a method the user
// chooses (Code 39 and its kin, MSI, Codabar, Code 11).
bool choosesCheckMethod(Symbology code);
// The codes encoded with automatic Code 128 sets, which offer the choice
// between sets A and B.
bool choosesCode128Set(Symbology code);

// The linear codes whose serial numbers count in the decimal digits only,
// in their style and in a custom code table: those whose data is digits
// (Codabar's, SCC-14's and Code 11's too), and the mail barcode.
bool serialCountsInDigits(Symbology code);

// The add-on of the EAN/UPC option "add-on length": 28 (two digits) for 0, 29
// (five digits) for any other value.
Symbology addOnSymbology(int addOnLength);

}  // namespace qb::barcode

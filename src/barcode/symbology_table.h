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

// The linear symbologies' codes, as label files store them; each is a row of
// the table below (the stored names are the table's).
inline constexpr int kInterleaved2of5Code = 10;
inline constexpr int kIndustrial2of5Code = 11;
inline constexpr int kMatrix2of5Code = 12;
inline constexpr int kCode39Code = 13;
inline constexpr int kCode39ExtendedCode = 14;
inline constexpr int kCode128ACode = 15;
inline constexpr int kCode128BCode = 16;
inline constexpr int kCode128CCode = 17;
inline constexpr int kCode93Code = 18;
inline constexpr int kCode93ExtendedCode = 19;
inline constexpr int kMsiPlesseyCode = 20;
inline constexpr int kPostnetCode = 21;
inline constexpr int kCodabarCode = 22;
inline constexpr int kEan8Code = 23;
inline constexpr int kEan13Code = 24;
inline constexpr int kUpcACode = 25;
inline constexpr int kUpcECode = 26;
inline constexpr int kUpcE1Code = 27;  // UPC-E of number system 1
inline constexpr int kAddOn2Code = 28;
inline constexpr int kAddOn5Code = 29;
inline constexpr int kGs1128ACode = 30;
inline constexpr int kGs1128BCode = 31;
inline constexpr int kGs1128CCode = 32;
inline constexpr int kCode128AutoCode = 33;
inline constexpr int kGs1128AutoCode = 34;
inline constexpr int kSupervisionCode = 35;  // 电子监管码: Code 128 C with "21" in front
inline constexpr int kItf14Code = 36;
inline constexpr int kSscc18Code = 37;
inline constexpr int kEan14Code = 38;
inline constexpr int kScc14ItfCode = 39;
inline constexpr int kScc14Gs1128Code = 40;
inline constexpr int kGs1128MultiCode = 43;
inline constexpr int kDrugSupervisionCode = 44;  // 药品监管码
inline constexpr int kPostalCode = 45;           // 邮件条码
inline constexpr int kCode11Code = 46;
inline constexpr int kTelepenCode = 47;
inline constexpr int kLogmarsCode = 48;

// Codes with a fixed meaning outside the table's rows.
inline constexpr int kGenericDataCode = 1000;  // composed data without a symbology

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
const SymbologyInfo* findSymbology(int code);
// The listed symbologies in the order of the symbology combo.
std::vector<const SymbologyInfo*> symbologiesInListOrder();

// The table's EAN/UPC facts for any code, 0 or false for a code that is not linear.
bool isEanUpc(int code);                // a main EAN/UPC symbol (23 to 27)
bool hasThirteenthMarks(int code);      // EAN/UPC and their add-ons (23 to 29)
int eanUpcLength(int code);             // 8, 13, 12, 7, 7 for 23 to 27; 2, 5 for 28, 29
int eanUpcLeftQuietModules(int code);   // 7, 11, 9, 9, 9 for 23 to 27
int eanUpcRightQuietModules(int code);  // 7, 7, 9, 7, 7 for 23 to 27
// A linear code (10 to 99), as against the two-dimensional codes from 100.
bool isLinearCode(int code);
// The Interleaved 2 of 5 family: plain, ITF-14 and SCC-14 (ITF).
bool isItfFamily(int code);
// The 14-digit ITF symbols, ITF-14 and SCC-14 (ITF).
bool isItf14Symbol(int code);
// The linear codes whose check character is computed by a method the user
// chooses (Code 39 and its kin, MSI, Codabar, Code 11).
bool choosesCheckMethod(int code);
// The codes encoded with automatic Code 128 sets, which offer the choice
// between sets A and B.
bool choosesCode128Set(int code);

// The add-on of the EAN/UPC option "add-on length": 28 (two digits) for 0, 29
// (five digits) for any other value.
int addOnSymbology(int addOnLength);

}  // namespace qb::barcode

#pragma once
// The symbologies by name: every code a label stores is a row of
// symbologies.inc, from which the enum Symbology and the table below follow.
// The enum's values are the codes label files store; a file's integer becomes
// a Symbology where the file is read and goes back where it is written, and
// an integer no row names (an early file's code, a code of no symbology)
// passes through unchanged.

#include <cstdint>
#include <iosfwd>
#include <span>

namespace qb::barcode {

// What kind of symbol a code draws.
enum class SymbologyFamily {
  Linear,    // bars and spaces
  TwoD,      // a two-dimensional code
  Reserved,  // a code of no symbology that label files may still carry
  Generic,   // composed data without a symbology
};

// What sets a symbology apart from the others of its family.
enum SymbologyFlag : unsigned {
  kItfFamily = 1u << 0,          // Interleaved 2 of 5 and the symbols drawn with it
  kItf14 = 1u << 1,              // a 14-digit ITF symbol
  kCheckMethodChoice = 1u << 2,  // the user chooses how the check character is computed
  kCode128SetChoice = 1u << 3,   // automatic Code 128 sets, with the choice between A and B
  kGs1Data = 1u << 4,            // the data becomes a GS1 element string before encoding
  kGs1Elements = 1u << 5,        // a linear symbol of GS1 element strings, behind its FNC1
  kGs1Key = 1u << 6,             // a GS1 key (SSCC, GTIN-14) behind its AI, with its check digit
};

enum class Symbology : std::int32_t {
#define QB_SYMBOLOGY(name, code, utf8Name, family, flags) name = code,
#include "barcode/symbologies.inc"
#undef QB_SYMBOLOGY
};

// The code label files store, and the symbology of a stored code.
constexpr std::int32_t storedCode(Symbology symbology) { return static_cast<std::int32_t>(symbology); }
constexpr Symbology symbologyOfCode(std::int32_t code) { return static_cast<Symbology>(code); }

struct SymbologyRow {
  Symbology symbology;
  const char* utf8Name;  // as the lists show it and linear labels store it
  SymbologyFamily family;
  unsigned flags;
};

// Every row, in code order.
std::span<const SymbologyRow> symbologyRows();
// The row of a symbology, or nullptr for a code no row names.
const SymbologyRow* findSymbologyRow(Symbology symbology);
// A symbology in a message: its stored code.
std::ostream& operator<<(std::ostream& out, Symbology symbology);
// Whether the row of the symbology carries the flag (false for a code no row names).
bool hasSymbologyFlag(Symbology symbology, SymbologyFlag flag);

}  // namespace qb::barcode

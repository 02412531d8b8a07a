#pragma once
// GS1's Application Identifiers as GS1's Barcode Syntax Dictionary defines
// them (src/barcode/gs1/data, generated into the program at build time):
// each entry one AI or a run of AIs, whether its data has a predefined
// length (no FNC1 after it), and its data's components, each of a character
// set, a length and the linters that check its content.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "barcode/gs1/gs1_linters.h"

namespace qb::barcode {

enum class Gs1Charset : unsigned char {
  Numeric,  // N: digits
  Cset82,   // X: GS1's AI encodable character set 82
  Cset39,   // Y: GS1's character set 39
  Cset64,   // Z: base64url (GS1's character set 64)
};

inline constexpr size_t kGs1MaxLinters = 4;
inline constexpr size_t kGs1MaxComponents = 5;

struct Gs1Component {
  Gs1Charset charset = Gs1Charset::Cset82;
  unsigned char low = 0, high = 0;  // characters; only the last component varies
  bool optional = false;            // may be left out once the data has ended
  Gs1Linter linters[kGs1MaxLinters] = {};
};

struct Gs1AiEntry {
  const char* first;  // "3100"
  const char* last;   // "3105" (the same as first for one AI)
  bool predefined;    // of predefined length: a reader needs no FNC1 after it
  unsigned char componentCount;
  Gs1Component components[kGs1MaxComponents];
  const char* title;  // "NET WEIGHT (kg)"
};

std::span<const Gs1AiEntry> gs1AiEntries();

// The entry that defines `ai` (digits only), or null.
const Gs1AiEntry* findGs1Ai(std::string_view ai);

// The number of digits of the AIs that begin with the text's first two
// digits, as GS1's AI prefixes fix them; 0 when no AI begins so.
size_t gs1AiDigitsOfPrefix(std::string_view text);

struct Gs1LengthRange {
  size_t low = 0, high = 0;
};

// How many data characters the entry's AIs take: the mandatory components'
// shortest and every component's longest.
Gs1LengthRange gs1FieldLength(const Gs1AiEntry& entry);

// The same as a length spec: "14" for a fixed length, "1-20" for a range.
std::string gs1FieldLengthText(const Gs1AiEntry& entry);

// Whether the entry's data is one fixed-length numeric component ending in
// its GS1 mod-10 check digit (a GTIN, SSCC, GLN, GSIN or GSRN), the digit a
// window computes for the user.
bool gs1EntryEndsWithCheckDigit(const Gs1AiEntry& entry);

}  // namespace qb::barcode

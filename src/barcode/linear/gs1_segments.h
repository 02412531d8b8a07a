#pragma once
// GS1 data of the linear symbologies cut by the object's segment layout: the
// encoder form (a GS byte after every field that needs a separator, turned
// into FNC1 by the GS1-128 encoder) or the display form (AIs in parentheses
// unless the object hides them).

#include <string>
#include <string_view>

#include "barcode/gs1/element_check.h"
#include "barcode/symbology.h"

namespace qb::barcode {

inline constexpr char kGs1GroupSeparator = 29;

// On return `data` holds what the layout did not consume.
std::string splitGs1Segments(std::string& data, const std::string& layout, bool forEncoder,
                             bool hideAiParentheses = false);

struct Gs1128Text {
  std::string text;  // what the bars carry, a GS byte for each FNC1 after the first
  Gs1Parse parse;    // the elements a reader gets from it, or the first fault
};

// The element string a GS1-128 symbol carries for `data` (control symbols
// replaced): cut by `layout` (GS1-128 Multi) where it describes the data,
// else taken apart as a reader takes it apart, with a GS byte after each
// field a reader finds the end of only by a separator. Data a reader rejects
// is carried as the layout cuts it, or as typed.
Gs1128Text gs1128Text(std::string_view data, std::string_view layout);

// Whether the symbol of `code` carries its data as GS1 element strings a
// reader takes apart: the GS1-128 codes and the GS1 keys drawn as GS1-128.
bool carriesGs1Elements(Symbology code);

// The element string the symbol of `code` (carriesGs1Elements) carries for
// its data as stored, taken apart once: control symbols replaced where the
// code replaces them, the layout read by GS1-128 Multi alone. The data
// check, the bars and the text under them all read this one parse.
Gs1128Text carriedGs1128Text(Symbology code, std::string_view data, std::string_view layout);

// GS1's limit on the data characters of one GS1-128 symbol: AIs, fields and
// the FNC1 characters that separate them.
inline constexpr size_t kGs1128MaxDataCharacters = 48;

}  // namespace qb::barcode

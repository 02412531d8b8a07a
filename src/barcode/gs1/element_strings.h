#pragma once
// GS1 data is stored as application identifiers (AIs) and their data run
// together, beside a `Gs1SegmentLayout`: comma-separated elements in data
// order, "a-b" for an AI of a characters followed by b data characters (the
// last element takes the whole rest) and "a" for a plain run of a characters.
// These routines cut such data into the form an encoder needs or into the
// human-readable form, and look identifiers up in the AI table.

#include <cstddef>
#include <string>
#include <string_view>

namespace qb::barcode {

// A number of a layout element; anything that is not a number counts as 0.
size_t gs1LayoutNumber(std::string_view text);

// The data length of an AI, by exact match in the AI table. Fixed length n:
// variable := 0, row := the 1-based row, returns n. Range "a-b": variable := 1,
// row := the row, returns b. Not found: returns -1 and writes neither output.
int lookupGs1AiLength(std::string_view ai, int& variable, int& row);

// Whether a field separator must follow the data of this AI when more data
// follows: every AI GS1's dictionary does not mark of predefined length, and
// every AI it does not define, because a reader can only find the end of
// such a field by its separator.
bool gs1AiNeedsSeparator(std::string_view ai);

struct Gs1CutOptions {
  bool forEncoder = false;  // AI and field run together, separators where needed
  char separator = '[';     // the byte written after a field that needs one
  bool parentheses = true;  // display form: each AI in "(" ")"
};

// Cuts `data` by `layout`; on return `data` holds what the layout did not
// consume. Returns the cut text, or the rest when nothing was produced.
std::string cutGs1Segments(std::string& data, std::string_view layout, const Gs1CutOptions& options);

// The element string of GS1 data for the two-dimensional GS1 encoders
// (forEncoder: "[" after each field that needs a separator) or its display
// form ("(" AI ")" field …). Data without a layout comes back unchanged.
std::string formatGs1ElementString(std::string_view data, std::string_view layout, bool forEncoder);

// CR LF before every "(" except one at the very start: one element per line.
std::string breakBeforeGs1Ai(std::string_view text);

// 1 when the AI's data is one fixed run of digits ending with a GS1 mod-10
// check digit.
int aiHasCheckDigit(std::string_view ai);
// 1 when the layout element that ends exactly at the end of the data is an AI
// whose data ends with a check digit.
int lastSegmentHasCheckDigit(std::string_view data, std::string_view layout);

}  // namespace qb::barcode

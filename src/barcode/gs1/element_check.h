#pragma once
// GS1 element strings as a reader takes them apart: each AI found by the AI
// table, a field of fixed length ending after its length, one of variable
// length at the next separator (FNC1) or the end; and each field checked as
// a GS1 reader checks it (its length, its characters, its date, its check
// digit). A string that fails is refused where it would be encoded, so that
// no symbol holds data a reader rejects or reads as other data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::barcode {

enum class Gs1FaultKind {
  UnknownAi,   // the front of the data is no AI of the table
  Length,      // the field is shorter or longer than the AI allows
  Characters,  // a character outside the AI's format or GS1's set 82
  Date,        // no such date (or time)
  CheckDigit,  // the field's check digit is not its mod-10 digit
};

struct Gs1Fault {
  Gs1FaultKind kind = Gs1FaultKind::UnknownAi;
  std::string ai;        // the AI at fault (for UnknownAi: the characters taken as one)
  std::string field;     // its data as found
  std::string expected;  // Length: the table's length ("14", "1-20"); CheckDigit: the digit
};

struct Gs1Element {
  std::string ai;
  std::string field;
};

struct Gs1Parse {
  std::vector<Gs1Element> elements;
  std::optional<Gs1Fault> fault;  // the first element a reader would reject
};

// The elements of `text`, AIs and data run together; a byte of `separators`
// ends a field of variable length (one at the front, doubled or at the end
// means nothing). Empty text has no elements and no fault.
Gs1Parse parseGs1ElementString(std::string_view text, std::string_view separators);

// The elements a `Gs1SegmentLayout` lays out in `data`: each "a-b" element
// one AI and its field exactly where the layout puts them (the last taking
// the rest), each checked; a plain run ("a") read as a reader reads it.
// Without a layout the data is read as parseGs1ElementString reads it.
Gs1Parse gs1LayoutElements(std::string_view data, std::string_view layout, std::string_view separators);

// The field's fault as GS1 sees it, for an AI of the table.
std::optional<Gs1Fault> checkGs1Field(std::string_view ai, std::string_view field);

// The elements run together with `separator` after every field but the last
// whose end a reader finds only by a separator.
std::string joinGs1Elements(const std::vector<Gs1Element>& elements, char separator);

// The separators of the linear GS1 symbologies (the GS byte "<FNC1>" and
// "<GS>" become) and of the two-dimensional encoder form ("[" too).
inline constexpr std::string_view kGs1LinearSeparators{"\x1d", 1};
inline constexpr std::string_view kGs1EncoderSeparators{"\x1d[", 2};
inline constexpr char kGs1EncoderSeparator = '[';

struct Gs1EncoderText {
  std::string text;  // the encoder form, "[" for FNC1
  std::optional<Gs1Fault> fault;
};

// The encoder form of a two-dimensional GS1 code's data (control symbols
// already replaced): the elements its layout lays out, or read as typed
// without one, checked element by element; with a fault the text is what
// the layout gave.
Gs1EncoderText gs1EncoderText(std::string_view data, std::string_view layout);

}  // namespace qb::barcode

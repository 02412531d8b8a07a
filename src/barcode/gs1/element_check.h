#pragma once
// GS1 element strings as a reader takes them apart and as GS1's Barcode
// Syntax Dictionary defines them: each AI found by GS1's AI prefixes, a
// field of fixed length ending after its length (the encoders put FNC1
// after it unless the length is predefined), one of variable length at the
// next separator (FNC1) or the end; and each field checked component by
// component (its length, its character set, its linters: check digits,
// dates, country and currency codes …). A string that fails is refused where
// it would be encoded, so that no symbol holds data a reader rejects or
// reads as other data. One AI may stand twice in a symbol only with the
// same data: a reader cannot tell which of two values is the item's.
// GS1's associations between AIs (req=, ex=) are not judged here: GS1
// judges them over all the carriers of one item.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "barcode/gs1/gs1_linters.h"

namespace qb::barcode {

enum class Gs1FaultKind {
  UnknownAi,   // the front of the data is no AI GS1 defines
  Length,      // the field is shorter or longer than the AI allows
  Characters,  // a character outside the component's character set
  Date,        // no such date
  CheckDigit,  // the check digit (or check character pair) is not the computed one
  Content,     // another of GS1's content rules (`linter`) fails
  Padding,     // base64url data whose "=" padding does not make it whole
  RepeatedAi,  // an AI a second time with other data (`expected`: its first)
};

struct Gs1Fault {
  Gs1FaultKind kind = Gs1FaultKind::UnknownAi;
  std::string ai;     // the AI at fault (for UnknownAi: the characters taken as one)
  std::string field;  // its data as found
  // Length: the AI's length ("14", "1-20"); CheckDigit: the digit or pair;
  // RepeatedAi: the data the AI had first.
  std::string expected;
  Gs1Linter linter = Gs1Linter::None;  // the rule that failed (Date, CheckDigit, Content)
  std::string part;                    // the component it failed on (the field when it is one)
};

struct Gs1Element {
  std::string ai;
  std::string field;
  bool operator==(const Gs1Element&) const = default;
};

struct Gs1Parse {
  std::vector<Gs1Element> elements;
  std::optional<Gs1Fault> fault;  // the first element a reader would reject
};

// The elements of `text`, AIs and data run together; a byte of `separators`
// ends a field (one at the front, doubled or at the end means nothing).
// Empty text has no elements and no fault; an AI repeated with other data
// is the fault of its second element.
Gs1Parse parseGs1ElementString(std::string_view text, std::string_view separators);

// Whether the layout is the data's: its lengths add up to the data's. A
// layout left from other data (the "2-14" a new code starts with, data
// edited since in the panel, a record of another length) is not.
bool gs1LayoutDescribes(std::string_view data, std::string_view layout);

// The elements a `Gs1SegmentLayout` lays out in `data`: each "a-b" element
// one AI and its field exactly where the layout puts them, each checked; a
// plain run ("a") read by GS1's AI prefixes. Without a layout that is the
// data's, the data is read as parseGs1ElementString reads it.
Gs1Parse gs1LayoutElements(std::string_view data, std::string_view layout, std::string_view separators);

// The field's fault as GS1 sees it.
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

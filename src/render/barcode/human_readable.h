#pragma once
// The human-readable line of a linear barcode: the text that was encoded,
// turned into what is shown under (or over) the bars.

#include <string>
#include <string_view>

#include "barcode/linear/gs1_segments.h"
#include "barcode/symbology.h"

namespace qb::render {

struct HumanReadableOptions {
  barcode::Symbology symbology{};
  int showStartStop = 0;
  int groupingOn = 0;
  std::string_view groupRule;
  std::string* groupSeparator = nullptr;  // written back with the separator used
  std::string_view gs1Layout;             // the object's segment layout (code 43)
  bool hideAiParentheses = false;         // the object's flag for the GS1 forms
  // The element string the bars of a GS1-128 carry, as the drawing took it
  // apart for them (carriedGs1128Text of the text); null: taken apart here.
  const barcode::Gs1128Text* gs1 = nullptr;
};

// Start/stop characters of Code 39 and Codabar, the AI of the GS1 container
// codes, the GS1 display form (what a reader gets from the bars), and the
// character grouping.
std::string humanReadableText(std::string text, const HumanReadableOptions& options);

}  // namespace qb::render

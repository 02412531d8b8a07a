#pragma once
// The human-readable line of a linear barcode: the text that was encoded,
// turned into what is shown under (or over) the bars.

#include <string>
#include <string_view>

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
};

// Start/stop characters of Code 39 and Codabar, the AI of the GS1 container
// codes, the GS1 display form, and the character grouping.
std::string humanReadableText(std::string text, const HumanReadableOptions& options);

}  // namespace qb::render

#include "render/barcode/human_readable.h"

#include <algorithm>
#include <optional>

#include "barcode/gs1/gs1_human_readable.h"
#include "barcode/symbology_table.h"
#include "text/character_grouping.h"

namespace qb::render {

namespace {
std::string dropFirst(const std::string& text, size_t n) {
  return text.size() > n ? text.substr(n) : std::string();
}

// Code 128 C holds digits in pairs: the symbol of an odd number of digits
// holds a 0 in front, and the text shows what the symbol holds.
bool pairsWithLeadingZero(barcode::Symbology symbology, const std::string& text) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(symbology);
  return info && info->encodeAs == barcode::Symbology::Code128C && text.size() % 2 == 1 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a reader gets from the bars of a GS1-128: the elements of the
// element string they carry, the AIs in parentheses unless the object
// hides them, the data as it is.
std::string gs1ElementsShown(const std::string& text, const HumanReadableOptions& o) {
  std::optional<barcode::Gs1128Text> own;
  const barcode::Gs1128Text& carried =
      o.gs1 ? *o.gs1 : own.emplace(barcode::carriedGs1128Text(o.symbology, text, o.gs1Layout));
  return barcode::gs1HumanReadable(carried.parse, carried.text, !o.hideAiParentheses);
}
}  // namespace

std::string humanReadableText(std::string text, const HumanReadableOptions& o) {
  using barcode::Symbology;
  const Symbology s = o.symbology;
  if (pairsWithLeadingZero(s, text)) text.insert(text.begin(), '0');
  if ((s == Symbology::Code39 || s == Symbology::Code39Extended) && o.showStartStop != 0)
    text = "*" + text + "*";
  if (s == Symbology::Codabar && o.showStartStop == 0)
    text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
  if (s == Symbology::Supervision) text = dropFirst(text, 2);
  const bool container = s == Symbology::Sscc18 || s == Symbology::Ean14 || s == Symbology::Scc14Gs1128;
  if (container && o.showStartStop != 0) {
    text = dropFirst(text, 2);
  } else if (barcode::carriesGs1Elements(s)) {
    text = gs1ElementsShown(text, o);
  }
  if (o.groupingOn != 0) {
    std::string separator = o.groupSeparator != nullptr ? *o.groupSeparator : std::string();
    text = text::applyCharacterGrouping(text, o.groupRule, separator);
    if (o.groupSeparator != nullptr) *o.groupSeparator = separator;
  }
  return text;
}

}  // namespace qb::render

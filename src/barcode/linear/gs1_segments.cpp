#include "barcode/linear/gs1_segments.h"

#include "barcode/gs1/element_strings.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/symbology_table.h"

namespace qb::barcode {

std::string splitGs1Segments(std::string& data, const std::string& layout, bool forEncoder,
                             bool hideAiParentheses) {
  Gs1CutOptions options;
  options.forEncoder = forEncoder;
  options.separator = kGs1GroupSeparator;
  options.parentheses = !hideAiParentheses;
  return cutGs1Segments(data, layout, options);
}

Gs1128Text gs1128Text(std::string_view data, std::string_view layout) {
  Gs1128Text carried;
  carried.parse = gs1LayoutElements(data, layout, kGs1LinearSeparators);
  if (!carried.parse.fault) {
    carried.text = joinGs1Elements(carried.parse.elements, kGs1GroupSeparator);
    return carried;
  }
  std::string rest(data);
  carried.text = gs1LayoutDescribes(data, layout) ? splitGs1Segments(rest, std::string(layout), true)
                                                  : std::string(data);
  return carried;
}

bool carriesGs1Elements(Symbology code) {
  const SymbologyInfo* info = findSymbology(code);
  return info && (info->encoder == LinearEncoder::Gs1128Auto || info->encoder == LinearEncoder::Gs1128Multi ||
                  isGs1ElementSymbol(code));
}

Gs1128Text carriedGs1128Text(Symbology code, std::string_view data, std::string_view layout) {
  const SymbologyInfo* info = findSymbology(code);
  const std::string text =
      info && info->replacesControlSymbols ? replaceControlSymbols(data) : std::string(data);
  return gs1128Text(text, code == Symbology::Gs1128Multi ? layout : std::string_view());
}

}  // namespace qb::barcode

#include "barcode/linear/gs1_segments.h"

#include "barcode/gs1/element_strings.h"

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

}  // namespace qb::barcode

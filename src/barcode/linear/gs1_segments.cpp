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

}  // namespace qb::barcode

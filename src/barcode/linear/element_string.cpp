#include "barcode/linear/element_string.h"

namespace qb::barcode {

ElementString widthsToElementString(std::string_view widths) {
  ElementString elements(widths.size(), '0');
  for (size_t i = 0; i < widths.size(); ++i)
    elements[i] = static_cast<char>(i % 2 == 0 ? widths[i] + 4 : widths[i] - 1);
  return elements;
}

}  // namespace qb::barcode

#pragma once
// The encoding protocol of every caller, in one step for tests: completion,
// the GS1 layout and parenthesis flag, then the encode.

#include <string>
#include <string_view>
#include <utility>

#include "barcode/linear/pipeline.h"

namespace qb::test {

struct LinearCase {
  LinearCase(int code, std::string data, barcode::LinearEncodeOptions options = {},
             std::string gs1Layout = {})
      : code(code), data(std::move(data)), options(options), gs1Layout(std::move(gs1Layout)) {}
  int code = 0;
  std::string data;
  barcode::LinearEncodeOptions options;
  std::string gs1Layout;
};

// The element string, or the empty text when the encode fails.
inline barcode::ElementString encodeLinear(const LinearCase& c) {
  std::string prepared = barcode::prepareLinearData(barcode::symbologyOfCode(c.code), c.data,
                                                    c.options.addCheck, c.options.checkMethod);
  barcode::LinearEncodeOptions options = c.options;
  options.gs1Layout = c.gs1Layout;
  barcode::ElementString out;
  if (!barcode::encodeLinearSymbol(prepared, barcode::symbologyOfCode(c.code), options, out)) return {};
  return out;
}

inline barcode::LinearEncodeOptions withCheck(int method = 0) {
  barcode::LinearEncodeOptions options;
  options.addCheck = true;
  options.checkMethod = method;
  return options;
}

inline barcode::LinearEncodeOptions withMode(barcode::Code128SetMode mode) {
  barcode::LinearEncodeOptions options;
  options.code128Mode = mode;
  return options;
}

}  // namespace qb::test

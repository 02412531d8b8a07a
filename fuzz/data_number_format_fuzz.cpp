// The number-format reader takes any code a workbook holds (its numFmt
// elements, its FORMAT records): every code either reads or shows the value
// as General does, for numbers of every size, sign and kind, in both date
// systems, without a crash, a hang or a text out of proportion to the code.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "data/db/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  static const double kValues[] = {0.0,
                                   -0.0,
                                   1.5,
                                   -1.5,
                                   123,
                                   5551234,
                                   0.333,
                                   46375.75,
                                   -1,
                                   1e15,
                                   -1e300,
                                   1e-320,
                                   2958466,
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::denorm_min()};
  constexpr std::size_t kMostShownPerCodeByte = 64;
  for (double value : kValues)
    for (bool date1904 : {false, true}) {
      const auto shown = qb::data::db::formatCellNumber(value, code, date1904);
      if (shown && shown->size() > 2000 + kMostShownPerCodeByte * size) __builtin_trap();
    }
  (void)qb::data::db::isDateFormat(code);
  return 0;
}

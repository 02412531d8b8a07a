#include "barcode/symbology.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace qb::barcode {

namespace {

constexpr SymbologyRow kSymbologyRows[] = {
#define QB_SYMBOLOGY(name, code, utf8Name, family, flags) \
  {Symbology::name, utf8Name, SymbologyFamily::family, flags},
#include "barcode/symbologies.inc"
#undef QB_SYMBOLOGY
};

constexpr bool inCodeOrder() {
  for (std::size_t i = 1; i < std::size(kSymbologyRows); ++i)
    if (storedCode(kSymbologyRows[i - 1].symbology) >= storedCode(kSymbologyRows[i].symbology)) return false;
  return true;
}
static_assert(inCodeOrder(), "symbologies.inc lists each code once, in code order");

}  // namespace

std::span<const SymbologyRow> symbologyRows() { return kSymbologyRows; }

const SymbologyRow* findSymbologyRow(Symbology symbology) {
  auto it = std::lower_bound(
      std::begin(kSymbologyRows), std::end(kSymbologyRows), symbology,
      [](const SymbologyRow& row, Symbology s) { return storedCode(row.symbology) < storedCode(s); });
  return it != std::end(kSymbologyRows) && it->symbology == symbology ? &*it : nullptr;
}

std::ostream& operator<<(std::ostream& out, Symbology symbology) { return out << storedCode(symbology); }

bool hasSymbologyFlag(Symbology symbology, SymbologyFlag flag) {
  const SymbologyRow* row = findSymbologyRow(symbology);
  return row && (row->flags & flag) != 0;
}

}  // namespace qb::barcode

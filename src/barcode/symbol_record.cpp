#include "barcode/symbol_record.h"

namespace qb::barcode {

void setRecordedModule(SymbolRecord& record, int row, int column) {
  record.moduleRows[static_cast<size_t>(row)][static_cast<size_t>(column / kSymbolRecordModulesPerWord)] |=
      1 << (column % kSymbolRecordModulesPerWord);
}

bool isRecordedModule(const SymbolRecord& record, int row, int column) {
  const int32_t word =
      record.moduleRows[static_cast<size_t>(row)][static_cast<size_t>(column / kSymbolRecordModulesPerWord)];
  return (word >> (column % kSymbolRecordModulesPerWord)) & 1;
}

}  // namespace qb::barcode

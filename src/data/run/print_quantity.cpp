#include "data/run/print_quantity.h"

#include "data/run/field_sums.h"
#include "data/sources/source_lists.h"

namespace qb::data {

std::int32_t computeQuantityFromSource(document::LabelDocument& document) {
  document::QuantitySettings& quantity = document.labelSettings.quantity;
  const int index = findDataSourceObject(document, quantity.sourceName);
  if (index < 1) {
    quantity.quantityFromField = 0;
    quantity.copiesPerLabel = 1;
    return -1;
  }
  // A copy, so that nothing the sum does can reach the document.
  const document::DataSourceDef def =
      document.objectList[static_cast<std::size_t>(index - 1)].object.dataSource();
  const SumResult sum = sumSourceField(def, quantity.fieldName, document.currentFilePath);
  return sum.total >= 1 ? sum.total : -2;
}

file::QuantityCheck checkQuantityField(const document::LabelDocument& document,
                                       const document::LayerEntry& source,
                                       const document::QuantitySettings& quantity) {
  const SumResult sum =
      sumSourceField(source.object.dataSource(), quantity.fieldName, document.currentFilePath);
  if (!sum.reached) return file::QuantityCheck::Unreachable;
  return sum.total >= 1 ? file::QuantityCheck::Usable : file::QuantityCheck::NotUsable;
}

}  // namespace qb::data

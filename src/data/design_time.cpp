#include "data/design_time.h"

#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "data/label_content.h"
#include "data/sources/kind_table.h"

namespace qb::data {

namespace {

const document::LabelObject* sourceObject(const document::LabelDocument& document, const std::string& name) {
  for (const document::LayerEntry& entry : document.objectList)
    if (entry.name == name) return &entry.object;
  return nullptr;
}

}  // namespace

bool dataSourceHasPreviewRows(const document::LabelDocument& document, const std::string& sourceName) {
  const document::LabelObject* o = sourceObject(document, sourceName);
  return o && !o->dataSource().sampleValues.empty();
}

std::string dataSourcePreviewValue(const document::LabelDocument& document, const std::string& sourceName,
                                   int field) {
  const document::LabelObject* o = sourceObject(document, sourceName);
  const KindTraits* traits = o ? kindTraits(o->dataSource().kind) : nullptr;
  if (!traits) return {};
  // The first row's values stand as a printed row's do: the field is found
  // where printing finds it.
  const auto& row = o->dataSource().sampleValues;
  const std::int64_t position = fieldPosition(*traits, field);
  if (position < 0 || position >= static_cast<std::int64_t>(row.size())) return {};
  return row[static_cast<size_t>(position)];
}

std::optional<std::string> designFieldValue(const document::LabelDocument& document,
                                            const document::SourceBinding& binding, const DesignTime& design,
                                            bool namesShown) {
  if (design.dataSourceDisplay == kShowFieldNames && namesShown) return binding.fieldName;
  if (design.dataSourceDisplay == kShowPreviewRow && dataSourceHasPreviewRows(document, binding.sourceName))
    return dataSourcePreviewValue(document, binding.sourceName, binding.fieldNumber);
  return std::nullopt;
}

std::string completeDisplayedBarcodeData(barcode::Symbology symbology, std::string data) {
  // EAN/UPC data that lacks only its check digit is shown with it.
  if (barcode::isEanUpc(symbology)) return barcode::prepareLinearData(symbology, data, false, 0);
  switch (symbology) {
    case barcode::Symbology::Code128C:
      return data.size() % 2 == 1 ? "0" + data : data;
    case barcode::Symbology::Gs1128C:
      return data.size() % 2 == 1 ? data + "0" : data;
    default:
      return data;
  }
}

}  // namespace qb::data

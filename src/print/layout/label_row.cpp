/*
 * Fills the row of field values that one label or header copy draws from, and works out how many
 * copies a label gets. readLabelRow walks the object list, fetching through the caller's source
 * cache, and stores values by object number or by object and element number. copiesForLabel finds
 * the quantity's data source by name and fetches with a quantity request instead of a field
 * binding. Objects are numbered from 1, elements from 0.
 */
#include "print/layout/label_row.h"

#include "data/run/field_fetch.h"
#include "data/serial_seeding.h"
#include "document/bound_source.h"
#include "document/content_modes.h"
#include "document/label_object.h"
#include "platform/numbers.h"

namespace qb::print {
namespace {

using document::ObjectType;

// The pointer leads into the object itself and holds only while the object list is unchanged.
// Elements kept by an object in another content mode are passed over, as null is returned for it.
const document::CombinedElementList* combinedElements(const document::LabelObject& object) {
  switch (object.objectType()) {
    case ObjectType::Text:
      return object.text().contentMode == static_cast<int>(document::TextContentMode::Combined)
                 ? &object.text().combinedElements
                 : nullptr;
    case ObjectType::Barcode:
      return object.barcode().contentMode == static_cast<int>(document::BarcodeContentMode::Combined)
                 ? &object.barcode().combinedElements
                 : nullptr;
    case ObjectType::Code2D:
      return object.code2d().contentMode == static_cast<int>(document::Code2DContentMode::Combined)
                 ? &object.code2d().combinedElements
                 : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

void readLabelRow(document::LabelDocument& document, data::SourceCache& cache, int labelNumber,
                  data::RowValues& row) {
  // Cleared before the test for 0, so that label 0 leaves an empty row and not the values of the
  // label before.
  row.clear();
  if (labelNumber == 0) return;
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i) {
    const document::LabelObject& object = document.objectList[static_cast<size_t>(i - 1)].object;
    if (document::takesFieldContent(object)) {
      row.setObjectValue(i, data::fetchFieldValue(document, cache, i, labelNumber));
      // An object that takes a field as its whole content gets one value; its combined elements
      // are not looked at.
      continue;
    }
    const document::CombinedElementList* elements = combinedElements(object);
    if (elements == nullptr) continue;
    for (size_t e = 0; e < elements->size(); ++e) {
      const document::CombinedElement& element = (*elements)[e];
      if (element.kind != static_cast<int>(document::CombinedElementKind::SourceField)) continue;
      data::FieldRequest request;
      // The binding is built from the element, since each element of one object may name a
      // different source and field.
      request.binding = document::SourceBinding{};
      request.binding->sourceName = element.source.sourceName;
      request.binding->fieldName = element.source.fieldName;
      request.binding->fieldNumber = element.source.fieldNumber;
      row.setElementValue(i, static_cast<int>(e),
                          data::fetchFieldValue(document, cache, i, labelNumber, request));
    }
  }
  // Comes after the loop, so that it is handed the row with every value already in it.
  data::restartConversionCounters(document, row);
}

std::optional<int> copiesForLabel(const document::LabelDocument& document, data::SourceCache& cache,
                                  int labelNumber) {
  const auto& quantity = document.labelSettings.quantity;
  if (quantity.quantityFromField == 0) return quantity.copiesPerLabel;
  int source = 0;
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i) {
    const auto& entry = document.objectList[static_cast<size_t>(i - 1)];
    // The search runs on after a match, so the last data source of that name counts; an object of
    // another type with the same name does not.
    if (entry.object.objectType() == ObjectType::DataSource && entry.name == quantity.sourceName) source = i;
  }
  if (source == 0) return 0;
  data::FieldRequest request;
  request.quantityBinding = true;
  const data::ContentValue value = data::fetchFieldValue(document, cache, source, labelNumber, request);
  // Tested before drawn(), so that a failed source gives nothing and is not taken for a plain
  // count of 0.
  if (value.isStop()) return std::nullopt;
  if (!value.drawn()) return 0;
  // A field holding "12 pcs" gives 12, and "-2" gives 0.
  const int copies = platform::leadingInteger(value.text);
  return copies > 0 ? copies : 0;
}

}  // namespace qb::print

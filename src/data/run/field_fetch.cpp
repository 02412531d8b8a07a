#include "data/run/field_fetch.h"

#include <algorithm>

#include "data/run/row_readers.h"
#include "data/sources/range_rules.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data {

using document::DataSourceDef;
using document::DataSourceKind;
using document::LabelDocument;
using document::ObjectType;
using document::SourceBinding;

SourceBinding objectBinding(const LabelDocument& document, int objectIndex) {
  if (objectIndex < 1 || objectIndex > static_cast<int>(document.objectList.size())) return {};
  const document::LabelObject& object = document.objectList[static_cast<std::size_t>(objectIndex - 1)].object;
  switch (object.objectType()) {
    case ObjectType::Text:
      return object.text().source;
    case ObjectType::Barcode:
      return object.barcode().source;
    case ObjectType::Code2D:
      return object.code2d().source;
    case ObjectType::Paragraph:
      return object.paragraph().source;
    case ObjectType::Picture: {
      SourceBinding binding;
      binding.sourceName = object.picture().sourceName;
      binding.fieldName = object.picture().fieldName;
      binding.fieldNumber = object.picture().fieldNumber;
      return binding;
    }
    default:
      return {};
  }
}

namespace {

SourceBinding chosenBinding(const LabelDocument& document, int objectIndex, const FieldRequest& request) {
  if (request.quantityBinding) {
    const auto& quantity = document.labelSettings.quantity;
    SourceBinding binding;
    binding.sourceName = quantity.sourceName;
    binding.fieldName = quantity.fieldName;
    binding.fieldNumber = quantity.fieldNumber;
    return binding;
  }
  return request.binding ? *request.binding : objectBinding(document, objectIndex);
}

const document::LayerEntry* findByName(const LabelDocument& document, const std::string& name) {
  const auto found = std::find_if(document.objectList.begin(), document.objectList.end(),
                                  [&](const document::LayerEntry& entry) { return entry.name == name; });
  return found == document.objectList.end() ? nullptr : &*found;
}

ContentValue notConnected(SourceCache& cache) {
  cache.reportOnce(text::translated(platform::gbk("没有正确连接数据库！")) + "\r\n" +
                   text::translated(platform::gbk("请选择数据源并指定连接字段名！")));
  return ContentValue::stop();
}

bool holdsWholeResult(const KindTraits& traits) { return traits.engine == SourceEngine::Sqlite; }

// Whether the entry holds the values of the record it stands on: an SQLite
// source its whole result, any other the values of its current record.
bool holdsValues(SourceCacheEntry& entry, const KindTraits& traits) {
  if (holdsWholeResult(traits)) return entry.recordset.isOpen() && entry.recordset.recordCount() > 0;
  return !entry.rowValues.empty();
}

// The value at a field number of record r: the skip marker when the record
// is shorter or the number names no position. An SQLite source's record set
// holds its whole result, and a number beyond its fields names no field.
ContentValue valueAt(SourceCacheEntry& entry, const KindTraits& traits, std::int32_t record,
                     std::int32_t fieldNumber) {
  const std::int64_t field = fieldPosition(traits, fieldNumber);
  if (holdsWholeResult(traits)) {
    if (field < 0 || field >= entry.fieldCount || record < 1 || !entry.recordset.move(record - 1))
      return ContentValue::skip();
    return ContentValue::of(valueText(traits, entry.recordset, static_cast<int>(field)));
  }
  const std::vector<std::string>& row = entry.rowValues;
  if (field < 0 || field >= static_cast<std::int64_t>(row.size())) return ContentValue::skip();
  return ContentValue::of(row[static_cast<std::size_t>(field)]);
}

ContentValue readValue(const DataSourceDef& def, const KindTraits& traits, SourceCache& cache,
                       SourceCacheEntry& entry, std::int32_t recordNumber, std::int32_t fieldNumber,
                       std::string_view labelFilePath) {
  const std::int32_t record = recordNumber + rangeStartOffset(sourceRange(def), traits.queryForm);
  if (holdsValues(entry, traits)) return valueAt(entry, traits, record, fieldNumber);
  const auto report = [&cache](const std::string& text) { cache.reportOnce(text); };
  switch (readSourceRow(def, record, entry, labelFilePath, report)) {
    case RowAnswer::Stop:
      return ContentValue::stop();
    case RowAnswer::Skip:
      return ContentValue::skip();
    case RowAnswer::ReadOk:
      break;
  }
  if (!holdsValues(entry, traits)) return ContentValue::skip();
  if (traits.kind == DataSourceKind::Excel && fieldNumber == 0) return ContentValue::stop();
  return valueAt(entry, traits, record, fieldNumber);
}

}  // namespace

std::optional<std::vector<std::string>> fetchRecordValues(const DataSourceDef& def, SourceCacheEntry& entry,
                                                          std::int32_t recordNumber,
                                                          std::string_view labelFilePath) {
  const KindTraits* traits = kindTraits(def.kind);
  if (!traits || recordNumber < 1 || def.recordCount < recordNumber) return std::nullopt;
  const std::int32_t record = recordNumber + rangeStartOffset(sourceRange(def), traits->queryForm);
  if (readSourceRow(def, record, entry, labelFilePath) != RowAnswer::ReadOk || !holdsValues(entry, *traits))
    return std::nullopt;
  if (!holdsWholeResult(*traits)) return entry.rowValues;
  // An SQLite source holds its whole result: the record's values are read
  // where valueAt reads a field of it.
  if (!entry.recordset.move(record - 1)) return std::nullopt;
  std::vector<std::string> values;
  for (int column = 0; column < entry.fieldCount; ++column)
    values.push_back(valueText(*traits, entry.recordset, column));
  return values;
}

ContentValue fetchFieldValue(const LabelDocument& document, SourceCache& cache, int objectIndex,
                             std::int32_t recordNumber, const FieldRequest& request) {
  const SourceBinding binding = chosenBinding(document, objectIndex, request);
  const document::LayerEntry* source =
      binding.sourceName.empty() ? nullptr : findByName(document, binding.sourceName);
  SourceCacheEntry* entry = source ? cache.find(binding.sourceName) : nullptr;
  if (!entry) return notConnected(cache);

  const DataSourceDef& def = source->object.dataSource();
  const KindTraits* traits = kindTraits(def.kind);
  if (recordNumber != entry->currentRecord) {
    entry->rowValues.clear();
    entry->currentRecord = recordNumber;
  }
  if (!traits || def.recordCount < recordNumber) return ContentValue::skip();

  ContentValue value =
      readValue(def, *traits, cache, *entry, recordNumber, binding.fieldNumber, document.currentFilePath);
  if (value.isStop()) {
    // A statement that failed or was stopped by its limits says why; the
    // kind's message would say the store did not open.
    cache.reportOnce(!entry->statementFailure.empty()
                         ? sourceFailureText(entry->name, entry->statementFailure)
                         : connectFailureText(*traits, entry->connection));
    return value;
  }
  // A text file's empty field is a value; a database's empty value is none.
  if (traits->kind != DataSourceKind::TextFile && value.isSkipOrEmpty()) return ContentValue::skip();
  return value;
}

}  // namespace qb::data

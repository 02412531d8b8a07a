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
  switch (static_cast<ObjectType>(object.objectType)) {
    case ObjectType::Text:
      return object.text.source;
    case ObjectType::Barcode:
      return object.barcode.source;
    case ObjectType::Code2D:
      return object.code2d.source;
    case ObjectType::Paragraph:
      return object.paragraph.source;
    case ObjectType::Picture: {
      SourceBinding binding;
      binding.sourceName = object.picture.sourceName;
      binding.fieldName = object.picture.fieldName;
      binding.fieldNumber = object.picture.fieldNumber;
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

// The value at a field number of record r in the loaded values: the skip
// marker when they are shorter or the number names no position. An SQLite
// source holds its whole result, `fieldCount` values to a record; a number
// beyond them names no field, not one of the next record.
ContentValue valueAt(const SourceCacheEntry& entry, const KindTraits& traits, std::int32_t record,
                     std::int32_t fieldNumber) {
  const std::int64_t field = fieldPosition(traits, fieldNumber);
  std::int64_t index = field;
  if (holdsWholeResult(traits)) {
    if (field >= entry.fieldCount || record < 1) return ContentValue::skip();
    index += static_cast<std::int64_t>(record - 1) * entry.fieldCount;
  }
  const std::vector<std::string>& row = entry.rowValues;
  if (field < 0 || index >= static_cast<std::int64_t>(row.size())) return ContentValue::skip();
  return ContentValue::of(row[static_cast<std::size_t>(index)]);
}

ContentValue readValue(const DataSourceDef& def, const KindTraits& traits, SourceCache& cache,
                       SourceCacheEntry& entry, std::int32_t recordNumber, std::int32_t fieldNumber,
                       std::string_view labelFilePath) {
  const std::int32_t record = recordNumber + rangeStartOffset(sourceRange(def), traits.queryForm);
  if (!entry.rowValues.empty()) return valueAt(entry, traits, record, fieldNumber);
  const auto report = [&cache](const std::string& text) { cache.reportOnce(text); };
  switch (readSourceRow(def, record, entry, labelFilePath, report)) {
    case RowAnswer::Stop:
      return ContentValue::stop();
    case RowAnswer::Skip:
      return ContentValue::skip();
    case RowAnswer::ReadOk:
      break;
  }
  if (entry.rowValues.empty()) return ContentValue::skip();
  if (traits.kind == DataSourceKind::Excel && fieldNumber == 0) return ContentValue::stop();
  return valueAt(entry, traits, record, fieldNumber);
}

}  // namespace

ContentValue fetchFieldValue(const LabelDocument& document, SourceCache& cache, int objectIndex,
                             std::int32_t recordNumber, const FieldRequest& request) {
  const SourceBinding binding = chosenBinding(document, objectIndex, request);
  const document::LayerEntry* source =
      binding.sourceName.empty() ? nullptr : findByName(document, binding.sourceName);
  SourceCacheEntry* entry = source ? cache.find(binding.sourceName) : nullptr;
  if (!entry) return notConnected(cache);

  const DataSourceDef& def = source->object.dataSource;
  const KindTraits* traits = kindTraits(def.kind);
  if (recordNumber != entry->currentRecord) {
    // An SQLite source keeps its whole result for the run.
    if (!traits || !holdsWholeResult(*traits)) entry->rowValues.clear();
    entry->currentRecord = recordNumber;
  }
  if (!traits || def.recordCount < recordNumber) return ContentValue::skip();

  ContentValue value =
      readValue(def, *traits, cache, *entry, recordNumber, binding.fieldNumber, document.currentFilePath);
  if (value.isStop()) {
    cache.reportOnce(text::translated(platform::gbk(traits->stopMessage)));
    return value;
  }
  if (!entry->statementFailure.empty())
    cache.reportOnce(text::translated(platform::gbk("数据源查询失败：")) + entry->name + "\r\n" +
                     entry->statementFailure);
  // A text file's empty field is a value; a database's empty value is none.
  if (traits->kind != DataSourceKind::TextFile && value.isSkipOrEmpty()) return ContentValue::skip();
  return value;
}

}  // namespace qb::data

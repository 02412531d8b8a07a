#include "data/run/record_count.h"

#include <algorithm>

#include "data/db/db_recordset.h"
#include "data/db/query_limits.h"
#include "data/db/text_file_table.h"
#include "data/run/edb_source.h"
#include "data/run/row_readers.h"
#include "data/run/source_cache.h"
#include "data/sources/connection_texts.h"
#include "data/sources/source_statements.h"

namespace qb::data {

using document::CombinedElementList;
using document::LabelDocument;
using document::ObjectType;

namespace {

std::int32_t sourceElements(const CombinedElementList& elements) {
  return static_cast<std::int32_t>(std::count_if(elements.begin(), elements.end(), [](const auto& element) {
    return element.kind == static_cast<std::int32_t>(document::CombinedElementKind::SourceField);
  }));
}

std::int32_t objectBindings(const document::LabelObject& object) {
  switch (object.objectType()) {
    case ObjectType::Paragraph:
      return object.paragraph().contentMode == 1 ? 1 : 0;
    case ObjectType::Picture:
      return object.picture().sourceKind ==
                     static_cast<std::int32_t>(document::PictureSourceKind::SourceField)
                 ? 1
                 : 0;
    case ObjectType::Barcode:
      if (object.barcode().contentMode == 1) return 1;
      return object.barcode().contentMode == 4 ? sourceElements(object.barcode().combinedElements) : 0;
    case ObjectType::Code2D:
      if (object.code2d().contentMode == 1) return 1;
      return object.code2d().contentMode == 4 ? sourceElements(object.code2d().combinedElements) : 0;
    case ObjectType::Text:
      if (object.text().contentMode == 1) return 1;
      return object.text().contentMode == 6 ? sourceElements(object.text().combinedElements) : 0;
    default:
      return 0;
  }
}

std::optional<std::int32_t> countTextFile(const document::DataSourceDef& def, std::string_view labelFilePath,
                                          std::string& stopped) {
  db::TextFileTable table;
  // Counted as the run reads it: a quoted line break joins two lines.
  if (!table.open(sourceFilePath(def, labelFilePath), textCutOf(def.textFile))) {
    stopped = table.boundRefusal();
    return std::nullopt;
  }
  return table.countRows();
}

std::optional<std::int32_t> countDatabase(const document::DataSourceDef& def, std::string_view labelFilePath,
                                          std::string& stopped, bool& unreachable) {
  // A refused statement is known before connecting; the names are quoted
  // once the engine is known.
  if (!countStatement(def, labelFilePath)) return std::nullopt;
  db::DbConnection connection;
  if (!connection.open(def.kind, connectionText(def, labelFilePath))) {
    unreachable = true;
    return std::nullopt;
  }
  const std::optional<std::string> statement = countStatement(def, labelFilePath, connection.engineName());
  if (!statement) return std::nullopt;
  db::DbRecordset recordset;
  recordset.setConnection(connection);
  std::optional<std::int32_t> count;
  if (recordset.open(*statement)) {
    if (!recordset.isEof()) count = recordset.fieldNumber(0);
  } else if (db::isLimitRefusal(recordset.lastErrorText())) {
    stopped = recordset.lastErrorText();
  }
  recordset.close();
  connection.close();
  return count;
}

}  // namespace

std::int32_t hasDataBoundObjects(const LabelDocument& document, int headerObjectStart) {
  const auto& settings = document.labelSettings;
  const bool headerOn = settings.printHeader == 1;
  std::int32_t bindings = 0;
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    const int index = static_cast<int>(i + 1);
    if (headerOn && settings.header.kind == 2 && index == headerObjectStart) break;
    const document::LayerEntry& entry = document.objectList[i];
    if (headerOn && settings.header.kind == 1 && entry.name == settings.header.graphicName) continue;
    bindings += objectBindings(entry.object);
  }
  if (settings.quantity.quantityFromField == 1) ++bindings;
  return std::max(bindings, 0);
}

std::optional<std::int32_t> countSourceRecords(const document::DataSourceDef& def,
                                               std::string_view labelFilePath, std::string* stopped,
                                               bool* unreachable) {
  std::string ignored;
  std::string& why = stopped ? *stopped : ignored;
  why.clear();
  bool notReached = false;
  bool& connectFailed = unreachable ? *unreachable : notReached;
  connectFailed = false;
  const KindTraits* traits = kindTraits(def.kind);
  if (!traits) return std::nullopt;
  const SourceRange range = readSourceRange(def);
  if (range.form == RangeForm::Records) return rangeCount(range.bounds);
  if (traits->engine == SourceEngine::TextFile) return countTextFile(def, labelFilePath, why);
  if (traits->engine == SourceEngine::Edb) return countEdbRecords(def, labelFilePath);
  return countDatabase(def, labelFilePath, why, connectFailed);
}

CountReport countBoundSourceRecords(LabelDocument& document, int headerObjectStart) {
  CountReport report;
  if (hasDataBoundObjects(document, headerObjectStart) == 0) return report;
  report.bound = true;
  for (document::LayerEntry& entry : document.objectList) {
    if (entry.object.objectType() != ObjectType::DataSource) continue;
    // A source never connected to a store has nothing to count.
    if (!kindTraits(entry.object.dataSource().kind)) continue;
    std::string stopped;
    bool unreachable = false;
    const std::optional<std::int32_t> count =
        countSourceRecords(entry.object.dataSource(), document.currentFilePath, &stopped, &unreachable);
    if (!count) {
      report.failedSources.push_back(entry.name);
      if (unreachable) report.unreachableSources.push_back(entry.name);
      if (!stopped.empty()) report.stoppedSources.push_back(sourceFailureText(entry.name, stopped));
      continue;
    }
    entry.object.dataSource().recordCount = *count;
    document.labelSettings.labelQuantity = *count;
  }
  return report;
}

}  // namespace qb::data

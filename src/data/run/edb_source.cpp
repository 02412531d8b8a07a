#include "data/run/edb_source.h"

#include <cmath>

#include "data/edb/edb_database.h"
#include "data/sources/kind_table.h"
#include "data/sources/range_rules.h"
#include "platform/numbers.h"

namespace qb::data {

using document::DataSourceDef;

namespace {

// Runs `work` on the file opened for it alone, closed again afterwards.
template <class Work>
auto withOwnOpening(const DataSourceDef& def, std::string_view labelFilePath, Work work)
    -> std::optional<decltype(work(std::declval<edb::EdbDatabase&>()))> {
  edb::EdbDatabase database;
  if (!database.open(sourceFilePath(def, labelFilePath), def.edb.password)) return std::nullopt;
  return work(database);
}

std::int32_t low32(double total) {
  if (!std::isfinite(total) || std::fabs(total) >= 9.2e18) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(total)));
}

}  // namespace

std::optional<std::int32_t> countEdbRecords(const DataSourceDef& def, std::string_view labelFilePath) {
  return withOwnOpening(def, labelFilePath, [](edb::EdbDatabase& db) { return db.recordCount(); });
}

std::optional<std::vector<std::string>> edbFieldNames(const DataSourceDef& def,
                                                      std::string_view labelFilePath) {
  return withOwnOpening(def, labelFilePath, [](edb::EdbDatabase& db) {
    std::vector<std::string> names;
    for (std::int32_t field = 1; field <= db.fieldCount(); ++field) names.push_back(db.fieldName(field));
    return names;
  });
}

RowAnswer readEdbRow(const DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                     std::string_view labelFilePath) {
  edb::EdbDatabase& file = entry.edbFile;
  if (!file.isOpen()) {
    if (!file.open(sourceFilePath(def, labelFilePath), def.edb.password)) return RowAnswer::Stop;
    entry.fieldCount = file.fieldCount();
  }
  if (!file.goTo(record)) return RowAnswer::Skip;
  entry.rowValues.clear();
  for (std::int32_t field = 1; field <= entry.fieldCount; ++field)
    entry.rowValues.push_back(file.fieldText(field));
  return RowAnswer::ReadOk;
}

SumResult sumEdbField(const DataSourceDef& def, std::string_view fieldName, std::string_view labelFilePath) {
  const std::string& range = def.edb.range;
  if (isQueryRange(range))
    return withOwnOpening(def, labelFilePath, [](auto&) { return 0; }) ? SumResult{true, 0} : SumResult{};
  const std::size_t dash = range.find('-');
  const double start = range.empty() ? 0.0 : platform::leadingNumber(std::string_view(range).substr(0, dash));
  const double end =
      dash == std::string::npos ? 0.0 : platform::leadingNumber(std::string_view(range).substr(dash + 1));
  const auto total = withOwnOpening(def, labelFilePath, [&](edb::EdbDatabase& db) {
    const std::int32_t field = db.fieldNumber(fieldName);
    return db.sum([field](const edb::EdbDatabase& d) { return db::fieldDouble(d.value(field)); },
                  [&](const edb::EdbDatabase& d) {
                    if (range.empty()) return true;
                    const double r = d.currentRecord();
                    return r - start >= -0.0000001 && r - end <= 0.0000001;
                  });
  });
  return total ? SumResult{true, low32(*total)} : SumResult{};
}

}  // namespace qb::data

#include "data/edb/csv_import.h"

#include <vector>

#include "data/db/text_file_table.h"
#include "data/db/text_records.h"
#include "data/edb/edb_writer.h"
#include "platform/paths.h"

namespace qb::data::edb {

namespace {

// A CSV is a text source cut at every comma outside quotes.
const db::TextCut kCsvCut{db::kSeparatorTextCutCode, ","};

}  // namespace

bool convertCsvToEdb(const std::string& csvPath, const std::string& edbPath, std::string_view password,
                     std::string& error) {
  db::TextFileTable csv;
  if (!csv.open(platform::fromNativePath(csvPath), kCsvCut)) {
    error = csv.boundRefusal().empty() ? std::string("the CSV file does not open") : csv.boundRefusal();
    return false;
  }
  const std::int32_t records = csv.countRows();
  const std::vector<std::string> header = csv.readFields(1).value_or(std::vector<std::string>());
  if (header.empty()) {
    error = records == 0 ? "the CSV file is empty" : "the CSV file's first line names no columns";
    return false;
  }
  EdbTable table;
  table.rows.reserve(static_cast<std::size_t>(records - 1));
  // A row shorter than the header leaves its last columns Null.
  for (std::int32_t record = 2; record <= records; ++record)
    table.rows.push_back(csv.readFields(record).value_or(std::vector<std::string>()));
  csv.close();
  for (std::size_t c = 0; c < header.size(); ++c)
    table.columns.push_back({header[c], columnTypeOf(table.rows, c)});
  return writeEdbFile(edbPath, password, table, error);
}

}  // namespace qb::data::edb

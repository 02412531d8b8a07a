#include "data/edb/csv_import.h"

#include <optional>

#include "data/db/text_encoding.h"
#include "data/edb/edb_writer.h"
#include "platform/files.h"

namespace qb::data::edb {

std::vector<std::string> splitCsvLine(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool convertCsvToEdb(const std::string& csvPath, const std::string& edbPath, std::string_view password,
                     std::string& error) {
  const std::optional<std::string> read = platform::readWholeFile(csvPath);
  if (!read) {
    error = "the CSV file does not open";
    return false;
  }
  const std::string& bytes = *read;
  const std::string text = db::decodeToGbk(bytes, db::detectCodePage(bytes));
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(splitCsvLine(line));
    start = end + 1;
  }
  if (lines.empty()) {
    error = "the CSV file is empty";
    return false;
  }
  EdbTable table;
  table.rows.assign(lines.begin() + 1, lines.end());
  for (std::size_t c = 0; c < lines[0].size(); ++c)
    table.columns.push_back({lines[0][c], columnTypeOf(table.rows, c)});
  return writeEdbFile(edbPath, password, table, error);
}

}  // namespace qb::data::edb

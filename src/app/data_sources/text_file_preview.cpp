#include "app/data_sources/text_file_preview.h"

#include <algorithm>

#include "data/db/text_file_table.h"
#include "data/sources/range_rules.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::app {
namespace {

// Record n's fields; without a separator the whole line is the one field,
// an empty one too.
std::vector<std::string> fieldsOf(data::db::TextFileTable& table, const TextCut& cut, std::int32_t n) {
  if (cut.separator.empty()) return {table.readRow(n).value_or(std::string())};
  return table.readFields(n).value_or(std::vector<std::string>());
}

std::string fieldName(std::size_t n) { return platform::gbk("字段") + " " + std::to_string(n); }

}  // namespace

std::string separatorOfCode(std::int32_t code, const std::string& otherSeparator,
                            const std::string& groupRule) {
  switch (code) {
    case 1:
      return " ";
    case 2:
      return "/";
    case 3:
      return ",";
    case 4:
      return otherSeparator;
    case 5:
      return platform::toHalfWidth(platform::toLowerAscii(groupRule));
    case 6:
      return "\t";
    default:
      return {};
  }
}

TextFilePreview readTextFilePreview(const std::string& path, const TextCut& cut) {
  TextFilePreview preview;
  data::db::TextFileTable table;
  preview.opened = table.open(path, cut);
  if (!preview.opened) {
    preview.refusal = table.boundRefusal();
    return preview;
  }
  preview.recordCount = table.countRows();
  const std::int32_t shown = std::min(preview.recordCount, kPreviewRows);
  for (std::int32_t i = 1; i <= shown; ++i) {
    std::vector<std::string> fields = fieldsOf(table, cut, i);
    if (i == 1)
      for (std::size_t j = 1; j <= fields.size(); ++j) preview.fieldNames.push_back(fieldName(j));
    fields.resize(preview.fieldNames.size());
    preview.rows.push_back(std::move(fields));
  }
  preview.more = preview.recordCount > kPreviewRows;
  table.close();
  return preview;
}

std::optional<std::vector<std::string>> textFileSampleRow(const std::string& path, const TextCut& cut,
                                                          const std::string& range) {
  data::db::TextFileTable table;
  if (!table.open(path, cut)) return std::nullopt;
  const std::int32_t start = range.empty() ? 1 : data::rangeBounds(range).first;
  return fieldsOf(table, cut, start);
}

}  // namespace qb::app

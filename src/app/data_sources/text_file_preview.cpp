#include "app/data_sources/text_file_preview.h"

#include <algorithm>

#include "data/db/text_file_table.h"
#include "data/run/row_readers.h"
#include "data/sources/range_rules.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace qb::app {
namespace {

std::vector<std::string> cutLine(const TextCut& cut, const std::string& line) {
  document::TextFileSource source;
  source.separatorCode = cut.code;
  source.separator = cut.separator;
  return data::splitTextLine(source, line);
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
  preview.opened = table.open(path);
  if (!preview.opened) {
    preview.refusal = table.boundRefusal();
    return preview;
  }
  preview.recordCount = table.countRows();
  const std::int32_t shown = std::min(preview.recordCount, kPreviewRows);
  for (std::int32_t i = 1; i <= shown; ++i) {
    const std::string line = table.readRow(i).value_or(std::string());
    std::vector<std::string> fields =
        cut.separator.empty() ? std::vector<std::string>{line} : cutLine(cut, line);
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
  if (!table.open(path)) return std::nullopt;
  const std::int32_t start = range.empty() ? 1 : data::rangeBounds(range).first;
  const std::string line = table.readRow(start).value_or(std::string());
  table.close();
  if (cut.separator.empty()) return std::vector<std::string>{line};
  return cutLine(cut, line);
}

}  // namespace qb::app

// Any bytes as a text or CSV data file: the table reads it in the encoding
// its byte-order mark names (or its content tells) as whole lines and as
// the records of each kind of separator a text source can have (quoted
// fields and all), every record is cut into values as a run reads the
// source, and the batch window imports it as the source reads it. Nothing
// crashes, reaches undefined behaviour, hangs or takes memory without
// bound, every record counted reads, and a refused file says why.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/batch/batch_grid.h"
#include "data/batch/batch_text_file.h"
#include "data/db/text_file_table.h"
#include "data/run/row_readers.h"
#include "document/data_source_def.h"
#include "input_file.h"

namespace {

// The separator codes a text source stores: a separator text (code 3) or
// fixed widths (code 5, the widths in the separator text).
struct Separator {
  std::int32_t code;
  const char* text;
};

constexpr Separator kSeparators[] = {
    {3, ","},  {6, "\t"},    {4, "\xA3\xBB"} /* a full-width GBK semicolon */,
    {4, "||"}, {5, "3,1,4"}, {5, "\xA3\xB2, 2"} /* a full-width digit and a blank */,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = qb::fuzz::inputFolder().write("table.txt", qb::fuzz::bytesOf(data, size));
  qb::data::db::TextFileTable table;
  if (!table.open(path)) {
    // A file that reads and is refused says why.
    if (table.boundRefusal().empty() && qb::fuzz::bytesOf(data, size).find('\0') != std::string::npos)
      __builtin_trap();
    return 0;
  }
  qb::document::TextFileSource source;
  for (std::int32_t n = 1; n <= table.countRows(); ++n) {
    const std::optional<std::string> line = table.readRow(n);
    if (!line) __builtin_trap();
    for (const Separator& separator : kSeparators) {
      source.separatorCode = separator.code;
      source.separator = separator.text;
      (void)qb::data::splitTextLine(source, *line);
    }
  }
  if (table.readRow(table.countRows() + 1)) __builtin_trap();
  for (const Separator& separator : kSeparators) {
    qb::data::db::TextFileTable records;
    // A quoted field may join lines into a record past the line bound.
    if (!records.open(path, {separator.code, separator.text})) continue;
    for (std::int32_t n = 1; n <= records.countRows(); ++n)
      if (!records.readFields(n) || !records.readRow(n)) __builtin_trap();
    if (records.readFields(records.countRows() + 1)) __builtin_trap();
  }
  // The batch import reads the records the table reads, into a grid of
  // their number.
  const qb::data::BatchHeaderWords words = qb::data::storedBatchHeaderWords();
  for (const char* separator : {",", "\r\n", "||"}) {
    qb::data::BatchGrid grid(words);
    const qb::data::BatchTextImport imported = qb::data::importBatchText(path, separator, words, grid);
    if (imported.result == qb::data::BatchImportResult::Read) {
      qb::data::db::TextFileTable same;
      if (!same.open(path, {4, separator == std::string("\r\n") ? "" : separator})) __builtin_trap();
      if (grid.rowCount() != same.countRows() + 1) __builtin_trap();
    }
  }
  return 0;
}

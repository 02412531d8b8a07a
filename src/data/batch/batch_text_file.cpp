#include "data/batch/batch_text_file.h"

#include "data/batch/batch_records.h"
#include "data/db/text_file_table.h"
#include "platform/gbk_chars.h"

namespace qb::data {

namespace {

std::size_t characterLength(std::string_view text, std::size_t at) {
  return platform::isLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

void fillRecord(BatchGrid& grid, int row, std::string_view line, std::string_view separator,
                const BatchHeaderWords& words) {
  grid.setEnabled(row, true);
  grid.setText(row, kBatchCopiesColumn, kBatchOneCopy);
  if (separator.empty()) {
    grid.setText(row, kBatchFirstDataColumn, std::string(line));
    return;
  }
  std::vector<std::string> parts = splitBatchLine(line, separator);
  if (row == 1) {
    grid.setColumnCount(static_cast<int>(parts.size()) + kBatchFirstDataColumn);
    grid.writeHeader(words);
  }
  for (std::size_t j = 0; j < parts.size(); ++j)
    grid.setText(row, static_cast<int>(j) + kBatchFirstDataColumn, std::move(parts[j]));
}

}  // namespace

std::string batchFieldSeparator(std::string_view chosen) {
  return chosen == "\r\n" ? std::string() : std::string(chosen);
}

std::vector<std::string> splitBatchLine(std::string_view line, std::string_view separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    parts.emplace_back(line);
    return parts;
  }
  std::size_t partStart = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    if (line.substr(at, separator.size()) == separator) {
      parts.emplace_back(line.substr(partStart, at - partStart));
      at += separator.size();
      partStart = at;
    } else {
      at += characterLength(line, at);
    }
  }
  if (partStart < line.size()) parts.emplace_back(line.substr(partStart));
  return parts;
}

BatchTextImport importBatchText(std::string_view path, std::string_view chosenSeparator,
                                const BatchHeaderWords& words, BatchGrid& grid, const BatchProgress& progress) {
  BatchTextImport outcome;
  db::TextFileTable table;
  if (!table.open(path)) {
    outcome.refusal = table.boundRefusal();
    return outcome;
  }
  const std::string separator = batchFieldSeparator(chosenSeparator);
  const std::int32_t lines = table.countRows();
  BatchGrid read(words);
  read.setRowCount(lines + 1);
  BatchProgressStep step(progress, lines);
  for (std::int32_t row = 1; row <= lines; ++row) {
    if (!step.step(row)) {
      outcome.result = BatchImportResult::Cancelled;
      return outcome;
    }
    fillRecord(read, row, table.readRow(row).value_or(std::string()), separator, words);
  }
  grid = std::move(read);
  outcome.result = BatchImportResult::Read;
  return outcome;
}

std::optional<std::string> batchTextExport(const BatchGrid& grid, std::string_view chosenSeparator,
                                           const BatchProgress& progress) {
  const std::string separator = batchFieldSeparator(chosenSeparator);
  const int lastRow = grid.rowCount() - 1;
  std::string out;
  BatchProgressStep step(progress, grid.recordCount());
  bool stopped = false;
  forEachExportedRecord(grid, [&](int row, int copies) {
    if (stopped || !step.step(row)) {
      stopped = true;
      return;
    }
    std::string line;
    for (int column = kBatchFirstDataColumn; column < grid.columnCount(); ++column) {
      if (column > kBatchFirstDataColumn) line += separator;
      line += grid.text(row, column);
    }
    for (int copy = 1; copy <= copies; ++copy) {
      out += line;
      if (!(row == lastRow && copy == copies)) out += "\r\n";
    }
  });
  if (stopped) return std::nullopt;
  return out;
}

}  // namespace qb::data

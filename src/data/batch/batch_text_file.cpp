#include "data/batch/batch_text_file.h"

#include "data/batch/batch_records.h"
#include "data/db/text_file_table.h"
#include "data/run/row_readers.h"

namespace qb::data {

namespace {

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
  // A line with no separator is one field, even when it is empty.
  if (separator.empty()) return {std::string(line)};
  return splitAtSeparator(line, separator);
}

BatchTextImport importBatchText(std::string_view path, std::string_view chosenSeparator,
                                const BatchHeaderWords& words, BatchGrid& grid,
                                const BatchProgress& progress) {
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

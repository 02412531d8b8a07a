#include "data/batch/batch_text_file.h"

#include "data/batch/batch_records.h"
#include "data/db/text_file_table.h"

namespace qb::data {

namespace {

// The records are cut as a text data source with the same separator cuts
// them: a quoted field holds the separator, doubled quotes and line breaks.
db::TextCut importCut(const std::string& separator) {
  return {separator.empty() ? db::kWholeLineCutCode : db::kSeparatorTextCutCode, separator};
}

void fillRecord(BatchGrid& grid, int row, std::vector<std::string> fields, bool cut,
                const BatchHeaderWords& words) {
  grid.setEnabled(row, true);
  grid.setText(row, kBatchCopiesColumn, kBatchOneCopy);
  if (cut && row == 1) {
    grid.setColumnCount(static_cast<int>(fields.size()) + kBatchFirstDataColumn);
    grid.writeHeader(words);
  }
  // Without a separator the whole record is the one field (none for an
  // empty line); fields past the first record's columns are not kept.
  for (std::size_t j = 0; j < fields.size(); ++j)
    grid.setText(row, static_cast<int>(j) + kBatchFirstDataColumn, std::move(fields[j]));
}

}  // namespace

std::string batchFieldSeparator(std::string_view chosen) {
  return chosen == "\r\n" ? std::string() : std::string(chosen);
}

BatchTextImport importBatchText(std::string_view path, std::string_view chosenSeparator,
                                const BatchHeaderWords& words, BatchGrid& grid,
                                const BatchProgress& progress) {
  BatchTextImport outcome;
  const std::string separator = batchFieldSeparator(chosenSeparator);
  db::TextFileTable table;
  if (!table.open(path, importCut(separator))) {
    outcome.refusal = table.boundRefusal();
    return outcome;
  }
  const std::int32_t records = table.countRows();
  BatchGrid read(words);
  read.setRowCount(records + 1);
  BatchProgressStep step(progress, records);
  for (std::int32_t row = 1; row <= records; ++row) {
    if (!step.step(row)) {
      outcome.result = BatchImportResult::Cancelled;
      return outcome;
    }
    fillRecord(read, row, table.readFields(row).value_or(std::vector<std::string>()), !separator.empty(),
               words);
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

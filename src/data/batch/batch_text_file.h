#pragma once
// The batch grid to and from text files. The separator is the one the
// separator window returned; "\r\n" and the empty text both mean one record
// per line (the whole line is one field).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/batch/batch_grid.h"
#include "data/batch/batch_progress.h"

namespace qb::data {

// The separator cutting does with: empty for one record per line.
std::string batchFieldSeparator(std::string_view chosen);

// The line cut at every separator, character by character, so that a
// double-byte character is never cut; a separator at the end of the line
// gives no last part.
std::vector<std::string> splitBatchLine(std::string_view line, std::string_view separator);

enum class BatchImportResult { Read, NotRead, Cancelled };

struct BatchTextImport {
  BatchImportResult result = BatchImportResult::NotRead;
  // Why the file was not read, when the reader said (GBK).
  std::string refusal;
};

// Every line of a text or CSV file (a model path) as one enabled record
// with the copy count "1"; the first line's parts decide the columns.
// `grid` is replaced only when the file was read whole.
BatchTextImport importBatchText(std::string_view path, std::string_view chosenSeparator,
                                const BatchHeaderWords& words, BatchGrid& grid,
                                const BatchProgress& progress = {});

// The text file an export writes: each exported record's fields joined by
// the separator, lines ended by "\r\n" except the last copy of the grid's
// last row; GBK, without a byte-order mark. Nothing when stopped.
std::optional<std::string> batchTextExport(const BatchGrid& grid, std::string_view chosenSeparator,
                                           const BatchProgress& progress = {});

}  // namespace qb::data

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

enum class BatchImportResult { Read, NotRead, Cancelled };

struct BatchTextImport {
  BatchImportResult result = BatchImportResult::NotRead;
  // Why the file was not read, when the reader said (GBK).
  std::string refusal;
};

// Every record of a text or CSV file (a model path), read as a text data
// source with that separator reads it (quoted fields, the encoding told by
// the mark or the content), as one enabled record with the copy count "1";
// the first record's fields decide the columns. `grid` is replaced only
// when the file was read whole; a file the reader refuses (a quote left
// open, a record past the bound) is told in `refusal`.
BatchTextImport importBatchText(std::string_view path, std::string_view chosenSeparator,
                                const BatchHeaderWords& words, BatchGrid& grid,
                                const BatchProgress& progress = {});

// The text file an export writes: each exported record's fields joined by
// the separator, lines ended by "\r\n" except the last copy of the grid's
// last row; GBK, without a byte-order mark. Nothing when stopped.
std::optional<std::string> batchTextExport(const BatchGrid& grid, std::string_view chosenSeparator,
                                           const BatchProgress& progress = {});

}  // namespace qb::data

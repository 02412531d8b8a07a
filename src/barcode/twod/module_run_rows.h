#pragma once
// Row texts of signed run lengths: the result form of the stacked and
// run-row two-dimensional encoders (PDF417, MicroPDF417, Data Matrix), and the
// shared list of the rows last encoded, read by the printer-side drawers.

#include <string>
#include <string_view>
#include <vector>

namespace qb::barcode {

// Top row first; a row is "n,-m,k,...": positive runs dark, negative light,
// the first run dark, all rows of the same total width.
using ModuleRunRows = std::vector<std::string>;

// Splits a module's raw result (every row followed by '#') into rows; the
// empty piece after the final '#' is not a row.
ModuleRunRows splitRawRunRows(std::string_view raw);

// The rows of the last successful PDF417, MicroPDF417, MaxiCode or Data
// Matrix encode; empty at start-up.
ModuleRunRows& lastEncodedRows();

// Stores a successful module result: splits it into lastEncodedRows() and
// copies the rows to `out`.
void publishEncodedRows(std::string_view raw, ModuleRunRows& out);

// Builds raw run text module by module: consecutive modules of one colour
// form a run, each row ends with '#'.
class RunTextWriter {
 public:
  void addModules(bool dark, int count = 1);
  // Ends the row: writes the open run and '#'.
  void endRow();
  const std::string& text() const { return text_; }

 private:
  void flushRun();

  std::string text_;
  bool runDark_ = true;
  int runLength_ = 0;
  bool rowHasRuns_ = false;
};

}  // namespace qb::barcode

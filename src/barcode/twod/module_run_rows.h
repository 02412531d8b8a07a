#pragma once
// Row texts of signed run lengths: the result form of the stacked and
// run-row two-dimensional encoders (PDF417, MicroPDF417, MaxiCode, Data Matrix).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::barcode {

// Top row first; a row is "n,-m,k,...": positive runs dark, negative light,
// the first run dark, all rows of the same total width.
using ModuleRunRows = std::vector<std::string>;

// The modules a row spans: the sum of its runs' magnitudes (a run that does
// not read as a number counts as 0).
long runRowModules(std::string_view row);

// The runs of a row in order; a run that does not read as a number is 0.
std::vector<long> runValues(std::string_view row);

// Splits a module's raw result (every row followed by '#') into rows; the
// empty piece after the final '#' is not a row.
ModuleRunRows splitRawRunRows(std::string_view raw);

// The end of every encode wrapper: a module's non-empty raw text split into
// `out`; 1 then, else 0 with `out` unchanged.
int takeModuleResult(const std::optional<std::string>& raw, ModuleRunRows& out);

// Builds raw run text module by module: consecutive modules of one colour
// form a run, each row ends with '#'.
class RunTextWriter {
 public:
  void addModules(bool dark, int count = 1);
  // The low `modules` bits of a pattern, most significant first, 1 = dark.
  void addPattern(uint32_t pattern, int modules);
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

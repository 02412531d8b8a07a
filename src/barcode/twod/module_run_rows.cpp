/*
 * Writes and reads the run text that the encoders hand over. RunTextWriter merges equal modules
 * into signed runs and closes rows with '#'; takeModuleResult cuts that text into rows, and
 * runValues turns a row back into numbers.
 */
#include "barcode/twod/module_run_rows.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace qb::barcode {

namespace {

// A run as strtol reads it, 0 when it does not start with a number.
long unusualRunValue(std::string_view item) {
  // strtol needs a terminated string, which a view does not promise.
  const std::string copy(item);
  char* stop = nullptr;
  const long value = std::strtol(copy.c_str(), &stop, 10);
  return stop == copy.c_str() ? 0 : value;
}

}  // namespace

std::vector<long> runValues(std::string_view row) {
  std::vector<long> values;
  values.reserve(row.size() / 2 + 1);
  // The encoders write plain digits with an optional minus: read in one
  // pass; any other run as strtol reads it.
  size_t start = 0;
  long value = 0;
  int digits = 0;
  bool negative = false, plain = true;
  // Runs one step past the end, where an assumed comma closes the last run. An empty row therefore
  // yields a single 0.
  for (size_t i = 0; i <= row.size(); ++i) {
    const char c = i < row.size() ? row[i] : ',';
    if (c != ',') {
      // A run longer than 18 digits is no longer plain and goes to strtol.
      if (c >= '0' && c <= '9' && digits < 18) {
        value = value * 10 + (c - '0');
        ++digits;
      } else if (c == '-' && i == start) {
        negative = true;
      } else {
        plain = false;
      }
      continue;
    }
    const std::string_view item = row.substr(start, i - start);
    values.push_back(plain && digits > 0 ? (negative ? -value : value) : unusualRunValue(item));
    start = i + 1;
    value = 0;
    negative = false;
    plain = true;
    digits = 0;
  }
  return values;
}

long runRowModules(std::string_view row) {
  long modules = 0;
  for (const long v : runValues(row)) modules += std::labs(v);
  return modules;
}

ModuleRunRows splitRawRunRows(std::string_view raw) {
  ModuleRunRows rows;
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('#', start);
    // Text after the last '#' still counts as a row, and two '#' in a row give an empty one.
    if (end == std::string_view::npos) {
      rows.emplace_back(raw.substr(start));
      break;
    }
    rows.emplace_back(raw.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

int takeModuleResult(const std::optional<std::string>& raw, ModuleRunRows& out) {
  if (!raw || raw->empty()) return 0;
  out = splitRawRunRows(*raw);
  return 1;
}

void RunTextWriter::addPattern(uint32_t pattern, int modules) {
  // A run of equal modules at a time rather than a call per module.
  int bit = modules - 1;
  // The pattern 1101 with 4 modules adds 2 dark, 1 light and 1 dark.
  while (bit >= 0) {
    const uint32_t dark = (pattern >> bit) & 1u;
    int count = 0;
    for (; bit >= 0 && ((pattern >> bit) & 1u) == dark; --bit) ++count;
    addModules(dark != 0, count);
  }
}

void RunTextWriter::addModules(bool dark, int count) {
  if (count <= 0) return;
  // The old run must be written before its colour is overwritten. A run of the same colour stays
  // open across calls, so patterns that meet in one colour share a run.
  if (runLength_ > 0 && dark != runDark_) flushRun();
  runDark_ = dark;
  runLength_ += count;
}

void RunTextWriter::flushRun() {
  if (runLength_ == 0) return;
  if (rowHasRuns_) text_.push_back(',');
  if (!runDark_) text_.push_back('-');
  if (runLength_ < 10) {
    text_.push_back(static_cast<char>('0' + runLength_));
  } else {
    char digits[16];
    // to_chars writes no terminator; the returned pointer marks the end of the digits.
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, runLength_).ptr);
  }
  rowHasRuns_ = true;
  runLength_ = 0;
}

void RunTextWriter::endRow() {
  flushRun();
  text_ += '#';
  // The next row must start without a comma.
  rowHasRuns_ = false;
}

}  // namespace qb::barcode

#include "barcode/twod/module_run_rows.h"

#include <charconv>
#include <cstdlib>

namespace qb::barcode {

long runRowModules(std::string_view row) {
  long modules = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = row.find(',', start);
    const std::string run(
        row.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    modules += std::labs(std::strtol(run.c_str(), nullptr, 10));
    if (comma == std::string_view::npos) return modules;
    start = comma + 1;
  }
}

std::vector<long> runValues(std::string_view row) {
  std::vector<long> values;
  size_t start = 0;
  while (start <= row.size()) {
    size_t end = row.find(',', start);
    if (end == std::string_view::npos) end = row.size();
    const std::string item(row.substr(start, end - start));
    char* stop = nullptr;
    const long value = std::strtol(item.c_str(), &stop, 10);
    values.push_back(stop == item.c_str() ? 0 : value);
    start = end + 1;
  }
  return values;
}

ModuleRunRows splitRawRunRows(std::string_view raw) {
  ModuleRunRows rows;
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('#', start);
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
  while (bit >= 0) {
    const uint32_t dark = (pattern >> bit) & 1u;
    int count = 0;
    for (; bit >= 0 && ((pattern >> bit) & 1u) == dark; --bit) ++count;
    addModules(dark != 0, count);
  }
}

void RunTextWriter::addModules(bool dark, int count) {
  if (count <= 0) return;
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
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, runLength_).ptr);
  }
  rowHasRuns_ = true;
  runLength_ = 0;
}

void RunTextWriter::endRow() {
  flushRun();
  text_ += '#';
  rowHasRuns_ = false;
}

}  // namespace qb::barcode

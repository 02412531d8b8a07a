#pragma once
// Reading a text file for the text-file window, through the reader a run
// reads it with: its record count, the field names made from its first
// record, its first records cut into fields, and the fields of the first
// record of a range (the sample a definition stores).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/db/text_records.h"
#include "document/data_source_def.h"

namespace qb::app {

inline constexpr std::int32_t kPreviewRows = 20;

// How a record is cut: the checked radio's code and the separator text
// (empty for code 0; the group rule for code 5).
using TextCut = data::db::TextCut;

// The separator a code stands for: "", " ", "/", ",", the other separator
// as typed, the group rule lower-cased and made half-width, the TAB.
std::string separatorOfCode(std::int32_t code, const std::string& otherSeparator,
                            const std::string& groupRule);

struct TextFilePreview {
  bool opened = false;
  std::string refusal;  // why a file that reads was refused (a line over the bound), GBK
  std::int32_t recordCount = 0;
  std::vector<std::string> fieldNames;         // "字段 1", "字段 2", ... (GBK), from line 1
  std::vector<std::vector<std::string>> rows;  // the first lines' fields, at most kPreviewRows
  bool more = false;                           // the file has further lines
};

// `path` is the path to open (already resolved).
TextFilePreview readTextFilePreview(const std::string& path, const TextCut& cut);

// The fields of the range's first line (line 1 for all records); nothing
// when the file does not open.
std::optional<std::vector<std::string>> textFileSampleRow(const std::string& path, const TextCut& cut,
                                                          const std::string& range);

}  // namespace qb::app

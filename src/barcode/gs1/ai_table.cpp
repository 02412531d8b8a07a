#include "barcode/gs1/ai_table.h"

#include <string_view>

#include "barcode/gs1/gs1_dictionary.h"

namespace qb::barcode {

namespace {

constexpr size_t kIdentifierField = 4;
constexpr size_t kDescriptionField = 34;
// A description that does not fit its field is followed by this many blanks.
constexpr size_t kOverlongGap = 11;

std::string padded(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// The dictionary's titles are UTF-8 and write areas and volumes with
// superscript digits ("m²"); the combos show ASCII, "m2".
std::string asciiTitle(std::string_view title) {
  static constexpr struct {
    std::string_view utf8;
    char ascii;
  } kSuperscripts[] = {{"\xC2\xB2", '2'}, {"\xC2\xB3", '3'}};
  std::string text;
  for (size_t i = 0; i < title.size(); ++i) {
    bool replaced = false;
    for (const auto& s : kSuperscripts)
      if (title.substr(i, s.utf8.size()) == s.utf8) {
        text += s.ascii;
        i += s.utf8.size() - 1;
        replaced = true;
        break;
      }
    if (!replaced) text += title[i];
  }
  return text;
}

std::vector<Gs1AiRow> buildTable() {
  std::vector<Gs1AiRow> rows;
  for (const Gs1AiEntry& entry : gs1AiEntries()) {
    const std::string first = entry.first;
    const int from = std::stoi(first), to = std::stoi(std::string(entry.last));
    for (int code = from; code <= to; ++code) {
      std::string ai = std::to_string(code);
      ai.insert(0, first.size() - ai.size(), '0');
      rows.push_back({ai, gs1FieldLengthText(entry), asciiTitle(entry.title)});
    }
  }
  return rows;
}

}  // namespace

const std::vector<Gs1AiRow>& gs1AiTable() {
  static const std::vector<Gs1AiRow> table = buildTable();
  return table;
}

std::string gs1AiItemText(const Gs1AiRow& row) {
  const std::string description = row.description.size() > kDescriptionField
                                      ? row.description + std::string(kOverlongGap, ' ')
                                      : padded(row.description, kDescriptionField);
  return padded(row.code, kIdentifierField) + " " + description + row.length;
}

}  // namespace qb::barcode

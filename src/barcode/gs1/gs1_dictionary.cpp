#include "barcode/gs1/gs1_dictionary.h"

#include <algorithm>
#include <iterator>

namespace qb::barcode {

namespace {

constexpr Gs1AiEntry kEntries[] = {
#include "barcode/gs1/gs1_ai_entries.inc"
};

constexpr size_t kPrefixDigits = 2;

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool within(const Gs1AiEntry& entry, std::string_view ai) {
  const std::string_view first = entry.first, last = entry.last;
  return ai.size() == first.size() && ai >= first && ai <= last;
}

}  // namespace

std::span<const Gs1AiEntry> gs1AiEntries() { return kEntries; }

const Gs1AiEntry* findGs1Ai(std::string_view ai) {
  if (!allDigits(ai)) return nullptr;
  for (const Gs1AiEntry& entry : kEntries)
    if (within(entry, ai)) return &entry;
  return nullptr;
}

size_t gs1AiDigitsOfPrefix(std::string_view text) {
  if (text.size() < kPrefixDigits || !allDigits(text.substr(0, kPrefixDigits))) return 0;
  const std::string_view prefix = text.substr(0, kPrefixDigits);
  for (const Gs1AiEntry& entry : kEntries) {
    const std::string_view first = entry.first, last = entry.last;
    if (prefix >= first.substr(0, kPrefixDigits) && prefix <= last.substr(0, kPrefixDigits))
      return first.size();
  }
  return 0;
}

Gs1LengthRange gs1FieldLength(const Gs1AiEntry& entry) {
  Gs1LengthRange range;
  for (size_t i = 0; i < entry.componentCount; ++i) {
    const Gs1Component& component = entry.components[i];
    if (!component.optional) range.low += component.low;
    range.high += component.high;
  }
  return range;
}

std::string gs1FieldLengthText(const Gs1AiEntry& entry) {
  const Gs1LengthRange range = gs1FieldLength(entry);
  if (range.low == range.high) return std::to_string(range.high);
  return std::to_string(range.low) + "-" + std::to_string(range.high);
}

bool gs1EntryEndsWithCheckDigit(const Gs1AiEntry& entry) {
  if (entry.componentCount != 1) return false;
  const Gs1Component& only = entry.components[0];
  return only.charset == Gs1Charset::Numeric && only.low == only.high &&
         std::find(std::begin(only.linters), std::end(only.linters), Gs1Linter::Csum) !=
             std::end(only.linters);
}

}  // namespace qb::barcode

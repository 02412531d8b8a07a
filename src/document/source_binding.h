#pragma once

#include <cstdint>
#include <string>

namespace qb::document {

// Binding of an object's content to a field of a data-source object.
struct SourceBinding {
  std::string sourceName;  // name of the data-source object
  std::string fieldName;
  std::int32_t fieldNumber = 0;  // 1-based within the source's chosen fields
  // Held by barcode and code files only; no control sets them.
  std::int32_t reservedOn = 0;
  std::string reservedText1;
  std::string reservedText2;

  bool operator==(const SourceBinding&) const = default;
};

// Prompt for a value typed in at print time.
struct InputPromptSettings {
  std::string prompt;
  std::int32_t maxLength = 0;  // 0 = no limit
  std::string typedValue;      // the value typed before printing; never stored

  bool operator==(const InputPromptSettings&) const = default;
};
using InputPrompt = InputPromptSettings;

}  // namespace qb::document

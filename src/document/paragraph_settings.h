#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/content_modes.h"
#include "document/data_processing_rule.h"
#include "document/font_records.h"
#include "document/source_binding.h"

namespace qb::document {

// Property record of a multi-line paragraph object.
struct ParagraphSettings {
  // The text broken into display lines; a fresh record holds one empty line.
  std::vector<std::string> lines = {std::string()};
  std::string text;            // as typed, lines separated by CR LF
  std::int32_t alignment = 0;  // 0 left, 1 centre, 2 right
  std::int32_t textColour = 0;
  std::int32_t backgroundColour = 0;
  FontSpec font;
  std::int32_t contentMode = 0;  // ParagraphContentMode
  SourceBinding source;
  InputPromptSettings inputPrompt;
  DataProcessingRule processing;
  std::int32_t rightToLeft = 0;
  std::int32_t groupingOn = 0;
  std::string groupSeparator;
  std::string groupRule;

  bool operator==(const ParagraphSettings&) const = default;
};

}  // namespace qb::document

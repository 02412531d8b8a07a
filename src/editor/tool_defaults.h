#pragma once
// toolDefaults: the records a newly drawn object starts from, per tool.
#include "document/paragraph_settings.h"

namespace qb::editor {

struct ToolDefaults {
  document::ParagraphSettings paragraph;
};

ToolDefaults& toolDefaults();

}  // namespace qb::editor

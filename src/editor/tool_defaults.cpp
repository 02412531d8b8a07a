#include "editor/tool_defaults.h"

namespace qb::editor {

ToolDefaults& toolDefaults() {
  static ToolDefaults defaults;
  return defaults;
}

}  // namespace qb::editor

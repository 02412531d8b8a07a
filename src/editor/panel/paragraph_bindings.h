#pragma once
// The binding table of the paragraph page's value controls: its two colours
// and right to left. The text itself, its font and its alignment go through
// the in-place editor and the page's toolbars.
#include <span>

#include "document/paragraph_settings.h"
#include "editor/panel/value_bindings.h"

namespace qb::editor {

std::span<const Binding<document::ParagraphSettings>> paragraphPageBindings();

}  // namespace qb::editor

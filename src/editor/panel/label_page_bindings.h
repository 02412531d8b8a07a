#pragma once
// The binding table of the label page's colours: the background and the
// texture's colour. A row shows its member of the label page and stores
// into a change of the page, whose own rules apply it. The texture itself
// is given with its colour, and the outline with its corner size, by the
// page's own handlers.
#include <span>

#include "document/label_page.h"
#include "editor/panel/value_bindings.h"
#include "render/canvas/label_page_change.h"

namespace qb::editor {

using LabelPageBinding = Binding<document::LabelPage, render::LabelPageChange>;

std::span<const LabelPageBinding> labelPageBindings();

}  // namespace qb::editor

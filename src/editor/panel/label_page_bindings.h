#pragma once
// The binding table of the label page: the background, the texture and its
// colour, the outline and the rounded outline's corner size. A row shows its
// member of the label page and stores into a change of the page, whose own
// rules apply it. The page's size has a table of its own: it is shown in
// the size boxes, which show the chosen object's size while there is one.
#include <span>

#include "document/label_page.h"
#include "editor/panel/value_bindings.h"
#include "render/canvas/label_page_change.h"

namespace qb::editor {

using LabelPageBinding = Binding<document::LabelPage, render::LabelPageChange>;

std::span<const LabelPageBinding> labelPageBindings();
// The rows a change of another row takes with it: a texture is given with
// its colour, a rounded outline with its corner size.
const LabelPageBinding& labelTextureColourBinding();
const LabelPageBinding& labelCornerBinding();
const LabelPageBinding& labelOutlineBinding();
// The label's width and height in mm, while no object is chosen; a size
// change places the label anew.
std::span<const LabelPageBinding> labelSizeBindings();

// The label's outlines by LabelPage shape, the outline radios' order.
enum LabelOutline { kRectangleOutline, kEllipseOutline, kRoundedOutline, kDiamondOutline };

}  // namespace qb::editor

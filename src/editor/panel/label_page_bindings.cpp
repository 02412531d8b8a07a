#include "editor/panel/label_page_bindings.h"

#include <array>

#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::LabelPage;
using render::LabelPageChange;

// The change's apply redraws the page and records the step.
const std::array<LabelPageBinding, 2> kLabelPage{{
    {panel::底色选择器, "backgroundColour", BoundControl::Colour,
     [](const LabelPage& p) { return double(p.backgroundColour); },
     [](LabelPageChange& ch, double v) { ch.backgroundColour = int(v); }, kNoEffect},
    {panel::底纹颜色选择器, "textureColour", BoundControl::Colour,
     [](const LabelPage& p) { return double(p.textureColour); },
     [](LabelPageChange& ch, double v) { ch.textureColour = int(v); }, kNoEffect},
}};

}  // namespace

std::span<const LabelPageBinding> labelPageBindings() { return kLabelPage; }

}  // namespace qb::editor

#include "editor/panel/paragraph_bindings.h"

#include <array>

#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::ParagraphSettings;

const std::array<Binding<ParagraphSettings>, 3> kParagraph{{
    {panel::字颜色, "textColour", BoundControl::Colour,
     [](const ParagraphSettings& p) { return double(p.textColour); },
     [](ParagraphSettings& p, double v) { p.textColour = std::int32_t(v); }},
    {panel::字背景色, "backgroundColour", BoundControl::Colour,
     [](const ParagraphSettings& p) { return double(p.backgroundColour); },
     [](ParagraphSettings& p, double v) { p.backgroundColour = std::int32_t(v); }},
    {panel::段落_右排列选择框, "rightToLeft", BoundControl::Check,
     [](const ParagraphSettings& p) { return double(p.rightToLeft != 0); },
     [](ParagraphSettings& p, double v) { p.rightToLeft = v != 0 ? 1 : 0; }, kRedraw, 0, 0, false, true},
}};

}  // namespace

std::span<const Binding<ParagraphSettings>> paragraphPageBindings() { return kParagraph; }

}  // namespace qb::editor

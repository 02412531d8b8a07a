#include "editor/panel/label_page_bindings.h"

#include <array>

#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::LabelPage;
using render::LabelPageChange;

constexpr std::array kOutlineRadios{panel::标签矩形单选框, panel::标签圆形单选框, panel::标签圆角矩形单选框,
                                    panel::标签菱形单选框};

enum Row { kBackground, kTextureColour, kTexture, kCorner, kOutline, kRows };

// The change's apply redraws the page and records the step.
const std::array<LabelPageBinding, kRows> kPageRows{{
    {panel::底色选择器, "backgroundColour", BoundControl::Colour,
     [](const LabelPage& p) { return double(p.backgroundColour); },
     [](LabelPageChange& ch, double v) { ch.backgroundColour = int(v); }, kNoEffect},
    {panel::底纹颜色选择器, "textureColour", BoundControl::Colour,
     [](const LabelPage& p) { return double(p.textureColour); },
     [](LabelPageChange& ch, double v) { ch.textureColour = int(v); }, kNoEffect},
    // The combo lists the brushes by their stored code.
    {panel::底纹组合框, "texture", BoundControl::ComboItem,
     [](const LabelPage& p) { return double(hatchStyleToComboIndex(p.texture)); },
     [](LabelPageChange& ch, double v) { ch.texture = int(v); }, kNoEffect},
    // A corner size given is the rounded outline's, never below 0 mm.
    {.control = panel::标签圆角角度,
     .member = "cornerSize",
     .kind = BoundControl::Number,
     .read = [](const LabelPage& p) { return double(p.cornerSize); },
     .write =
         [](LabelPageChange& ch, double v) {
           ch.shape = kRoundedOutline;
           ch.cornerSize = float(v);
         },
     .effects = kNoEffect,
     .decimals = 1,
     .step = 1,
     .formatsBeforeStore = true,
     .minimum = 0},
    {.control = kOutlineRadios.front(),
     .member = "shape",
     .kind = BoundControl::Radio,
     .read = [](const LabelPage& p) { return double(p.shape); },
     .write = [](LabelPageChange& ch, double v) { ch.shape = int(v); },
     .effects = kNoEffect,
     .radios = kOutlineRadios},
}};

// A spinner steps the size by 1 mm.
const std::array<LabelPageBinding, 2> kSizeRows{{
    {main_window::属性_总宽框, "width", BoundControl::Number,
     [](const LabelPage& p) { return double(p.width); },
     [](LabelPageChange& ch, double v) { ch.width = float(v); }, kNoEffect, 2, 1},
    {main_window::属性_总高框, "height", BoundControl::Number,
     [](const LabelPage& p) { return double(p.height); },
     [](LabelPageChange& ch, double v) { ch.height = float(v); }, kNoEffect, 2, 1},
}};

}  // namespace

std::span<const LabelPageBinding> labelSizeBindings() { return kSizeRows; }
std::span<const LabelPageBinding> labelPageBindings() { return kPageRows; }
const LabelPageBinding& labelTextureColourBinding() { return kPageRows[kTextureColour]; }
const LabelPageBinding& labelCornerBinding() { return kPageRows[kCorner]; }
const LabelPageBinding& labelOutlineBinding() { return kPageRows[kOutline]; }

}  // namespace qb::editor

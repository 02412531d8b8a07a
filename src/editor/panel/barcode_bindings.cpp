#include "editor/panel/barcode_bindings.h"

#include <array>

#include "barcode/symbology_table.h"
#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::BarcodeSettings;

double on(bool value) { return value ? 1 : 0; }

// The change's apply redraws, records the step and shows the size: a row's
// effects name only what follows besides.
const std::array<BarcodeBinding, 10> kBarcodePage{{
    {panel::条码前景颜色器, "barColour", BoundControl::Colour,
     [](const BarcodeSettings& b) { return double(b.barColour); },
     [](BarcodeChange& ch, double v) { ch.barColour = int(v); }, kNoEffect},
    {panel::条码背景颜色器, "backgroundColour", BoundControl::Colour,
     [](const BarcodeSettings& b) { return double(b.backgroundColour); },
     [](BarcodeChange& ch, double v) { ch.backgroundColour = int(v); }, kNoEffect},
    {panel::条码字符颜色器, "textColour", BoundControl::Colour,
     [](const BarcodeSettings& b) { return double(b.textColour); },
     [](BarcodeChange& ch, double v) { ch.textColour = int(v); }, kNoEffect},
    // The gap belongs to the text: a hidden text does not take it.
    {.control = panel::条码字符间距,
     .member = "textGap",
     .kind = BoundControl::Number,
     .read = [](const BarcodeSettings& b) { return double(b.textGap); },
     .write = [](BarcodeChange& ch, double v) { ch.textGap = float(v); },
     .effects = kNoEffect,
     .formatsBeforeStore = true},
    {panel::条码显示字符选择框, "showText", BoundControl::Check,
     [](const BarcodeSettings& b) { return on(b.showText == 1); },
     [](BarcodeChange& ch, double v) { ch.showText = v != 0 ? 1 : 0; }, kGlobalFontCombos},
    {panel::条码字符位于上方, "options.textAbove", BoundControl::Check,
     [](const BarcodeSettings& b) { return on(b.options.textAbove != 0); },
     [](BarcodeChange& ch, double v) { ch.textAbove = v != 0 ? 1 : 0; }, kNoEffect},
    {panel::条码显示起终符选择框, "options.showStartStop", BoundControl::Check,
     [](const BarcodeSettings& b) { return on(b.options.showStartStop != 0); },
     [](BarcodeChange& ch, double v) { ch.showStartStop = v != 0 ? 1 : 0; }, kNoEffect},
    {panel::条码_不显示字符括号选择框, "hideAiParentheses", BoundControl::Check,
     [](const BarcodeSettings& b) { return on(b.hideAiParentheses != 0); },
     [](BarcodeChange& ch, double v) { ch.hideAiParentheses = v != 0 ? 1 : 0; }, kNoEffect},
    // Only the symbologies that choose a set show one.
    {panel::AUTOab组合框, "options.code128SetChoice", BoundControl::ComboIndex,
     [](const BarcodeSettings& b) {
       return barcode::choosesCode128Set(b.symbology) ? double(b.options.code128SetChoice) : 0.0;
     },
     [](BarcodeChange& ch, double v) { ch.code128SetChoice = int(v); }, kNoEffect},
    {panel::条码字字间距, "letterSpacing", BoundControl::Number,
     [](const BarcodeSettings& b) { return double(b.letterSpacing); },
     [](BarcodeChange& ch, double v) { ch.letterSpacing = float(v); }, kNoEffect, 2, 0.1},
}};

}  // namespace

std::span<const BarcodeBinding> barcodePageBindings() { return kBarcodePage; }

}  // namespace qb::editor

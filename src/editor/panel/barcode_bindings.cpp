#include "editor/panel/barcode_bindings.h"

#include <array>
#include <cstdint>

#include "barcode/symbology_table.h"
#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::BarcodeSettings;

double on(bool value) { return value ? 1 : 0; }

constexpr int kJustified = 3;
constexpr std::int32_t kCaptionColour = 0x000000;
constexpr std::int32_t kGreyedCaptionColour = 0x808080;

const std::array kRotations{BoundRadio{panel::条码0单选框, 0}, BoundRadio{panel::条码90单选框, 90},
                            BoundRadio{panel::条码180单选框, 180}, BoundRadio{panel::条码270单选框, 270}};
const std::array kAlignments{BoundRadio{panel::条码中间对齐, 0}, BoundRadio{panel::条码左对齐, 1},
                             BoundRadio{panel::条码右对齐, 2}, BoundRadio{panel::条码等宽对齐, kJustified}};

// The change's apply redraws, records the step and shows the size: a row's
// effects name only what follows besides.
const std::array<BarcodeBinding, 14> kBarcodePage{{
    {.control = panel::条码0单选框,
     .member = "rotation",
     .kind = BoundControl::Radios,
     .read = [](const BarcodeSettings& b) { return shownRotation(b.rotation); },
     .write = [](BarcodeChange& ch, double v) { ch.rotation = int(v); },
     .effects = kPositionReadout,
     .radios = kRotations},
    // A text spread over the barcode's width (any alignment but the three)
    // takes no letter spacing: its box shows none and is locked. In a fill
    // the letter spacing's own row, after this one, shows its member.
    {.control = panel::条码中间对齐,
     .member = "textAlignment",
     .kind = BoundControl::Radios,
     .read =
         [](const BarcodeSettings& b) {
           return b.textAlignment >= 0 && b.textAlignment < kJustified ? double(b.textAlignment) : kJustified;
         },
     .write = [](BarcodeChange& ch, double v) { ch.alignment = int(v); },
     .effects = kNoEffect,
     .radios = kAlignments,
     .follow =
         [](PanelControls& c, double v) {
           if (int(v) == kJustified) c.setText(panel::条码字字间距, QStringLiteral("0.0"));
           c.setEnabled(panel::条码字字间距, int(v) != kJustified);
         }},
    // The check method is chosen only for a check digit added; its caption
    // is greyed without one.
    {.control = panel::条码自校验选择框,
     .member = "options.addCheckDigit",
     .kind = BoundControl::Check,
     .read = [](const BarcodeSettings& b) { return on(b.options.addCheckDigit != 0); },
     .write = [](BarcodeChange& ch, double v) { ch.addCheckDigit = v != 0 ? 1 : 0; },
     .effects = kNoEffect,
     .follow =
         [](PanelControls& c, double v) {
           c.setEnabled(panel::MOD组合框, v != 0);
           c.setTextColour(panel::MOD标签, v != 0 ? kCaptionColour : kGreyedCaptionColour);
         }},
    // The list shows its first method while no check digit is added.
    {panel::MOD组合框, "options.checkMethod", BoundControl::ComboIndex,
     [](const BarcodeSettings& b) {
       return b.options.addCheckDigit != 0 ? double(b.options.checkMethod) : 0.0;
     },
     [](BarcodeChange& ch, double v) { ch.checkMethod = int(v); }, kNoEffect},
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

#include "editor/panel/barcode_bindings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "barcode/linear/magnification.h"
#include "barcode/symbology_table.h"
#include "document/font_records.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/module_size_steps.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_names.h"
#include "render/barcode/barcode_painter.h"

namespace qb::editor {
namespace {

using document::BarcodeSettings;

double on(bool value) { return value ? 1 : 0; }

constexpr int kJustified = 3;
constexpr int kEanUpcTab = 0;
constexpr std::int32_t kCaptionColour = 0x000000;
constexpr std::int32_t kGreyedCaptionColour = 0x808080;

// The alignment radios in the order of the alignments they stand for.
const std::array kAlignments{panel::条码中间对齐, panel::条码左对齐, panel::条码右对齐, panel::条码等宽对齐};

// One of the text's style buttons: the font member it shows, the change's
// member it stores into and its place on the toolbar.
template <std::int32_t document::FontSpec::*Style, std::optional<int> BarcodeChange::*Stored>
BarcodeBinding textStyleRow(const char* member, int button) {
  return {.control = panel::条码字型工具条,
          .member = member,
          .kind = BoundControl::ToolbarButton,
          .read = [](const BarcodeSettings& b) { return on(b.font.*Style == 1); },
          .write = [](BarcodeChange& ch, double v) { ch.*Stored = v != 0 ? 1 : 0; },
          .effects = kGlobalFontCombos,
          .button = button};
}

// A ratio other than the first chosen while the EAN/UPC tab is in front
// leaves the standard magnification.
void leaveMagnificationForRatio(PanelControls& c) {
  if (c.currentIndex(panel::条码选择夹) == kEanUpcTab && c.currentIndex(panel::条码比率组合框) > 0)
    c.setCurrentIndex(panel::条码缩放组合框, 0);
}

// The narrow module width in mils, shown as a plain number; the change's
// rules list the ratios a width stored allows.
const BarcodeBinding kModuleWidth = moduleBoxRow<BarcodeSettings, BarcodeChange>(
    panel::条码窄单元值, "options.moduleWidth",
    [](const BarcodeSettings& b) { return double(b.options.moduleWidth); },
    [](BarcodeChange& ch, double v) { ch.moduleWidth = float(v); }, steppedModuleWidth);

// The change's apply redraws, records the step and shows the size: a row's
// effects name only what follows besides.
const std::array<BarcodeBinding, 23> kBarcodePage{{
    {.control = panel::条码0单选框,
     .member = "rotation",
     .kind = BoundControl::Radio,
     .read = [](const BarcodeSettings& b) { return rotationPosition(b.rotation); },
     .write = [](BarcodeChange& ch, double v) { ch.rotation = rotationAt(v); },
     .effects = kPositionReadout,
     .radios = kBarcodeRotation},
    // A text spread over the barcode's width (any alignment but the three)
    // takes no letter spacing: its box shows none and is locked. In a fill
    // the letter spacing's own row, after this one, shows its member.
    {.control = panel::条码中间对齐,
     .member = "textAlignment",
     .kind = BoundControl::Radio,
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
    // The styles belong to the text: a hidden text does not take them.
    textStyleRow<&document::FontSpec::bold, &BarcodeChange::bold>("font.bold", 0),
    textStyleRow<&document::FontSpec::italic, &BarcodeChange::italic>("font.italic", 1),
    textStyleRow<&document::FontSpec::underline, &BarcodeChange::underline>("font.underline", 2),
    textStyleRow<&document::FontSpec::strikeOut, &BarcodeChange::strikeOut>("font.strikeOut", 3),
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
    // The bars' height, held in 0.01 mm, shown and changed in mm; a bar
    // needs some height.
    {.control = panel::条码条净高值,
     .member = "barHeight",
     .kind = BoundControl::Number,
     .read = [](const BarcodeSettings& b) { return b.barHeight / 100.0; },
     .write = [](BarcodeChange& ch, double v) { ch.barHeight = float(v); },
     .effects = kNoEffect,
     .formatsAfterStore = true,
     .above = 0.1},
    kModuleWidth,
    // The page lists the ratios the module width allows.
    {.control = panel::条码比率组合框,
     .member = "options.ratio",
     .kind = BoundControl::ComboNumber,
     .read = [](const BarcodeSettings& b) { return double(b.options.ratio); },
     .write = [](BarcodeChange& ch, double v) { ch.ratio = float(v); },
     .effects = kNoEffect,
     .beforeStore = leaveMagnificationForRatio},
    {panel::条码字字间距, "letterSpacing", BoundControl::Number,
     [](const BarcodeSettings& b) { return double(b.letterSpacing); },
     [](BarcodeChange& ch, double v) { ch.letterSpacing = float(v); }, kNoEffect, 2, 0.1},
    // A face chosen is chosen in the toolbar's font combo too, by its text.
    {.control = panel::条码字体组合框,
     .member = "font.face",
     .kind = BoundControl::FontFace,
     .effects = kNoEffect,
     .readText = [](const BarcodeSettings& b) { return b.font.face; },
     .writeText = [](BarcodeChange& ch, const std::string& face) { ch.fontFace = face; },
     .showStored =
         [](PanelControls& c, const QString& face) {
           if (c.has(main_window::全局字体组合框))
             selectComboItemByText(c, main_window::全局字体组合框, face);
         }},
    {panel::条码字号组合框, "font.size", BoundControl::FontSize,
     [](const BarcodeSettings& b) { return double(b.font.size); },
     [](BarcodeChange& ch, double v) { ch.fontSize = int(v); }, kToolbarFontSize},
}};

// The magnification the list shows: a standard step only while the module
// width, the bar height, the text gap and the guard bars are all the step's
// own; else "Auto", the stored magnification left as it is.
double shownMagnification(const BarcodeSettings& b) {
  const int step = magnificationIndexOfModuleWidth(b.options.moduleWidth);
  if (step <= 0) return step;
  const document::EanUpcOptions& e = b.options.eanUpc;
  const bool standard =
      std::fabs(b.barHeight - float(barcode::eanBarHeightForMagnification(step, b.symbology))) <= 1e-7f &&
      b.textGap == barcode::eanTextSpacingForMagnification(step, b.symbology) &&
      e.guardExtension == render::barcodePainter().halfTextHeight(b.data, b.font);
  return standard ? step : 0;
}

// Truncated bars have no guard bars reaching below the others and no quiet
// zone marks.
void followTruncated(PanelControls& c, double v) {
  for (platform::ControlName box : {panel::符号条值, panel::警戒拦高度, panel::条码静区标记选择框})
    c.setEnabled(box, v == 0);
  if (v != 0) c.setChecked(panel::条码静区标记选择框, false);
}

// The add-on's settings are offered while it is on.
void offerAddOn(PanelControls& c, double v) { c.setEnabled(panel::条码附加码设置按钮, v != 0); }

// A switch of the group: on while its option is not 0, stored as 1 or 0;
// `follow` sets what the switch offers.
template <std::int32_t document::EanUpcOptions::*Option, std::optional<int> EanUpcChange::*Stored>
EanUpcBinding eanUpcSwitch(platform::ControlName box, const char* member,
                           void (*follow)(PanelControls&, double)) {
  return {.control = box,
          .member = member,
          .kind = BoundControl::Check,
          .read = [](const BarcodeSettings& b) { return on(b.options.eanUpc.*Option != 0); },
          .write = [](EanUpcChange& ch, double v) { ch.*Stored = v != 0 ? 1 : 0; },
          .effects = kNoEffect,
          .follow = follow};
}

// The change's apply encodes, redraws, records the step and shows the size.
const std::array<EanUpcBinding, 5> kEanUpc{{
    {panel::条码缩放组合框, "options.eanUpc.magnification", BoundControl::ComboIndex, shownMagnification,
     [](EanUpcChange& ch, double v) { ch.magnification = int(v); }, kNoEffect},
    {panel::条码静区标记选择框, "options.eanUpc.quietZoneMarks", BoundControl::Check,
     [](const BarcodeSettings& b) { return on(b.options.eanUpc.quietZoneMarks == 1); },
     [](EanUpcChange& ch, double v) { ch.quietZoneMarks = v != 0 ? 1 : 0; }, kNoEffect},
    // The guard bars' reach below the others, held in 0.01 mm and shown in
    // mm: never above them.
    {.control = panel::警戒拦高度,
     .member = "options.eanUpc.guardExtension",
     .kind = BoundControl::Number,
     .read = [](const BarcodeSettings& b) { return b.options.eanUpc.guardExtension / 100.0; },
     .write = [](EanUpcChange& ch, double v) { ch.guardHeight = float(v); },
     .effects = kNoEffect,
     .minimum = 0.0,
     .formatsAfterStore = true},
    eanUpcSwitch<&document::EanUpcOptions::hideGuardExtension, &EanUpcChange::truncated>(
        panel::条码截断条选择框, "options.eanUpc.hideGuardExtension", followTruncated),
    // The change's rules first fit the data box to the add-on and then take
    // the data from it.
    eanUpcSwitch<&document::EanUpcOptions::addOnOn, &EanUpcChange::addOn>(
        panel::条码附加码选择框, "options.eanUpc.addOnOn", offerAddOn),
}};

// A Supervision barcode holds its data after the two digits "21" the box
// does not show; data from a file without them is shown whole, so that
// nothing of it is hidden (an edit then gives it its lead).
constexpr std::string_view kSupervisionLead = "21";

const std::array<BarcodeSymbolBinding, 2> kBarcodeSymbol{{
    {.control = panel::条码类型组合框,
     .member = "symbology",
     .kind = BoundControl::ComboValue,
     .read = [](const BarcodeSettings& b) { return double(barcode::storedCode(b.symbology)); },
     .write = [](BarcodeSettings& b, double v) { b.symbology = barcode::symbologyOfCode(std::int32_t(v)); },
     .eventsByPage = true},
    {.control = panel::条码数字编辑框,
     .member = "data",
     .kind = BoundControl::Text,
     .readText =
         [](const BarcodeSettings& b) {
           if (b.symbology != barcode::Symbology::Supervision || !b.data.starts_with(kSupervisionLead))
             return b.data;
           return b.data.substr(kSupervisionLead.size());
         },
     .writeText =
         [](BarcodeSettings& b, const std::string& typed) {
           b.data =
               b.symbology == barcode::Symbology::Supervision ? std::string(kSupervisionLead) + typed : typed;
         },
     .eventsByPage = true},
}};

}  // namespace

std::span<const BarcodeSymbolBinding> barcodeSymbolBindings() { return kBarcodeSymbol; }
std::span<const BarcodeBinding> barcodePageBindings() { return kBarcodePage; }
const BarcodeBinding& barcodeModuleWidthBinding() { return kModuleWidth; }
std::span<const EanUpcBinding> eanUpcPageBindings() { return kEanUpc; }

}  // namespace qb::editor

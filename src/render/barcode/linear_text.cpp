// One symbol drawn into its box: the bars, then the human-readable line
// below or above them (the EAN/UPC digit groups below the bars).

#include "barcode/linear/control_symbols.h"
#include "barcode/symbology_table.h"
#include "document/bearer_bar_modules.h"
#include "platform/numbers.h"
#include "render/barcode/human_readable.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/symbol_frame.h"

namespace qb::render {

void LinearSymbolRenderer::drawBarsAndText(SymbolBox box, const ElementString& elements, std::string& text,
                                           const LinearSymbolOptions& options) {
  if (target_ == nullptr) return;
  // GS1 text is cut into its elements first: its separators end fields.
  const bool gs1 = barcode::isGs1ElementSymbol(symbology_);
  const bool hideControls = style_.showText == 1 && style_.hideControlSymbols != 0;
  if (hideControls && !gs1) text = barcode::removeControlSymbols(text);
  const float band = textBand();
  drawBars(box, elements, band);
  if (style_.showText != 1) return;
  HumanReadableOptions shown;
  shown.symbology = symbology_;
  shown.showStartStop = options.showStartStop;
  shown.gs1Layout = options.gs1Layout;
  shown.hideAiParentheses = options.hideAiParentheses != 0;
  // The element string the bars were encoded from, not another reading.
  if (gs1_ && barcode::carriesGs1Elements(symbology_)) shown.gs1 = &*gs1_;
  shown.groupingOn = style_.groupingOn;
  shown.groupRule = style_.groupRule;
  shown.groupSeparator = &style_.groupSeparator;
  text = humanReadableText(text, shown);
  if (hideControls && gs1) text = barcode::removeControlSymbols(text);
  drawText(box, text, options.alignment);
}

void LinearSymbolRenderer::drawText(const SymbolBox& box, std::string& text, int alignment) {
  using platform::truncToInt;
  const int rotation = style_.rotation;
  const int escapement = escapementFor(rotation);
  const double m = widths_[0];
  const bool bearer = barcode::isItfFamily(symbology_) && bearerBars_.show == 1;
  const double tk = document::bearerThicknessModules(bearerBars_) * m;
  const double w = totalWidth_;
  applyFont(font_.size, escapement);
  const double natural = target_->textWidth(text) +
                         static_cast<double>(style_.letterSpacing) * (static_cast<double>(text.size()) - 1);
  const int naturalUnits = truncToInt(natural);
  double a = 0;
  double t = 0;
  int targetUnits = naturalUnits;
  if (textAbove_ == 0) {
    t = barHeight_ + style_.textGap;
    if (bearer) t += (bearerBars_.kind == 0 || bearerBars_.kind == 2) ? tk * 2 : tk;
    if (barcode::isEanUpc(symbology_) && eanUpc_.hideGuardExtension == 0) {
      const FramePoint origin = framePoint(box, rotation, 0, t);
      drawEanUpcDigits(static_cast<float>(origin.x), static_cast<float>(origin.y), escapement, text,
                       eanUpc_.quietZoneMarks, alignment);
      return;
    }
    const double ql = barcode::eanUpcLeftQuietModules(symbology_) * m;
    const double qr = barcode::eanUpcRightQuietModules(symbology_) * m;
    const double aw = (barcode::isEanUpc(symbology_) && eanUpc_.addOnOn == 1) ? addOnWidth(false) : 0.0;
    switch (alignment) {
      case 0:
        a = ql + (w - natural - ql - qr - aw) / 2;
        break;
      case 1:
        a = ql;
        break;
      case 2:
        a = w - natural - qr - aw;
        break;
      default:
        a = ql;
        targetUnits = truncToInt(w - ql - qr - aw);
        break;
    }
  } else {
    t = (bearer && (bearerBars_.kind == 1 || bearerBars_.kind == 3)) ? tk : 0.0;
    switch (alignment) {
      case 0:
        a = (w - natural) / 2;
        break;
      case 1:
        a = 0;
        break;
      case 2:
        a = w - natural;
        break;
      default:
        targetUnits = truncToInt(w);
        break;
    }
  }
  const FramePoint at = framePoint(box, rotation, a, t);
  writeSpacedText(text, targetUnits, naturalUnits, static_cast<float>(at.x), static_cast<float>(at.y),
                  escapement, 0);
}

}  // namespace qb::render

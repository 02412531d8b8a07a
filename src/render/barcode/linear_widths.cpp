// Element widths, symbol width and add-on width of the linear layout.

#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "document/bearer_bar_modules.h"
#include "platform/numbers.h"
#include "render/barcode/linear_symbol.h"

namespace qb::render {

namespace {
constexpr double kTolerance = 1e-7;

// The unit count of an element character (1..4), 0 for the marks and for
// characters outside the alphabet.
int elementUnits(char c) {
  if (c >= '0' && c <= '3') return c - '0' + 1;
  if (c >= '5' && c <= '8') return c - '5' + 1;
  if (c >= 'A' && c <= 'D') return c - 'A' + 1;
  return 0;
}
}  // namespace

bool usesWideRatio(barcode::Symbology symbology) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(symbology);
  return info != nullptr && info->usesRatio;
}

float effectiveRatio(barcode::Symbology symbology, float ratio) {
  if (!usesWideRatio(symbology)) return 2.0f;
  if (ratio - 2.0 < -kTolerance) return 2.0f;
  if (ratio - 3.0 > kTolerance) return 3.0f;
  return ratio;
}

ElementWidths elementWidthsFor(barcode::Symbology symbology, float ratio, float module, bool round) {
  const float r = effectiveRatio(symbology, ratio);
  ElementWidths w{};
  w[0] = module;
  if (round) {
    using platform::roundHalfAway;
    w[1] = static_cast<float>(roundHalfAway(static_cast<double>(w[0]) * r, 0));
    w[2] = static_cast<float>(roundHalfAway(static_cast<double>(w[1]) * 3 / 2, 0));
    w[3] = static_cast<float>(roundHalfAway(static_cast<double>(w[1]) * 2, 0));
  } else {
    w[1] = static_cast<float>(static_cast<double>(w[0]) * r);
    w[2] = static_cast<float>(static_cast<double>(w[1]) * 3 / 2);
    w[3] = static_cast<float>(static_cast<double>(w[1]) * 2);
  }
  return w;
}

float elementsWidth(const ElementString& elements, const ElementWidths& widths) {
  float sum = 0;
  for (char c : elements) {
    const int units = elementUnits(c);
    if (units > 0) sum = static_cast<float>(static_cast<double>(sum) + widths[units - 1]);
  }
  return sum;
}

LinearSymbolRenderer::LinearSymbolRenderer(LinearOutputRules rules) : rules_(std::move(rules)) {}

void LinearSymbolRenderer::setElementWidths(barcode::Symbology symbology, float ratio, float module) {
  widths_ = elementWidthsFor(symbology, ratio, module, rules_.roundElements);
  for (float& width : widths_) width = static_cast<float>(width * rules_.stretchAlong);
}

void LinearSymbolRenderer::loadRecords(barcode::Symbology symbology,
                                       const document::BearerBarSettings& bearer,
                                       const document::EanUpcOptions& ean) {
  bearerBars_ = bearer;
  if (!barcode::isItfFamily(symbology)) bearerBars_.show = 0;
  eanUpc_ = ean;
  if (!barcode::isEanUpc(symbology)) eanUpc_.addOnOn = 0;
}

float LinearSymbolRenderer::symbolWidth(const ElementString& elements, barcode::Symbology symbology) const {
  return symbolWidth(elements, symbology, widths_);
}

float LinearSymbolRenderer::addOnWidth(bool withGaps) const { return addOnWidth(withGaps, widths_); }

float LinearSymbolRenderer::symbolWidth(const ElementString& elements, barcode::Symbology symbology,
                                        const ElementWidths& table) const {
  double w = elementsWidth(elements, table);
  if (barcode::isItfFamily(symbology)) {
    if (bearerBars_.show == 1)
      w += static_cast<double>(document::bearerQuietZoneModules(bearerBars_) +
                               document::bearerThicknessModules(bearerBars_)) *
           table[0] * 2;
    return static_cast<float>(w);
  }
  if (barcode::isEanUpc(symbology)) {
    w = static_cast<float>(
        w + (barcode::eanUpcLeftQuietModules(symbology) + barcode::eanUpcRightQuietModules(symbology)) *
                table[0]);
    w += addOnWidth(true, table);
  }
  return static_cast<float>(w);
}

float LinearSymbolRenderer::addOnWidth(bool withGaps, const ElementWidths& table) const {
  if (eanUpc_.addOnOn != 1) return 0;
  const barcode::Symbology addOn = barcode::addOnSymbology(eanUpc_.addOnLength);
  const auto n = static_cast<size_t>(barcode::eanUpcLength(addOn));
  const std::string& source = addOnSource_.empty() ? style_.dataText : addOnSource_;
  const std::string digits = source.size() > n ? source.substr(source.size() - n) : source;
  ElementString elements;
  barcode::encodeLinearSymbol(digits, addOn, {}, elements);
  double a = elementsWidth(elements, table);
  if (withGaps) {
    a += static_cast<double>(eanUpc_.addOnGap) * table[0];
    if (eanUpc_.quietZoneMarks == 1) a += table[0] * 7.0;
  }
  return static_cast<float>(a);
}

}  // namespace qb::render

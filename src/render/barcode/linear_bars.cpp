// The bar phase of a linear symbol: bearer bars of the ITF family, then one
// rectangle per bar with the EAN/UPC guard-bar extension, the one-thirteenth
// marks, the short bars of POSTNET and the bar widening.

#include <algorithm>
#include <limits>

#include "barcode/symbology_table.h"
#include "document/bearer_bar_modules.h"
#include "platform/numbers.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/symbol_frame.h"

namespace qb::render {

namespace {

constexpr double kTolerance = 1e-7;

struct ElementKind {
  int units = 0;  // 1..4, 0 outside the alphabet
  bool bar = false;
  bool shortBar = false;
};

ElementKind kindOf(char c) {
  if (c >= '0' && c <= '3') return {c - '0' + 1, false, false};
  if (c >= '5' && c <= '8') return {c - '5' + 1, true, false};
  if (c >= 'A' && c <= 'D') return {c - 'A' + 1, true, true};
  return {};
}

bool isMark(char c) { return c == 'x' || c == 'y'; }

// Whether element i (1-based; p counts it without the marks seen so far) is
// a guard element whose bar reaches into the text line.
bool isGuardElement(barcode::Symbology symbology, int i, int p) {
  switch (symbology) {
    case barcode::Symbology::Ean13:
      return i <= 3 || (p >= 28 && p <= 31) || (p >= 57 && p <= 59);
    case barcode::Symbology::Ean8:
      return i <= 3 || (p >= 20 && p <= 23) || (p >= 41 && p <= 43);
    case barcode::Symbology::UpcA:
      return p <= 7 || (p >= 28 && p <= 31) || (p >= 52 && p <= 59);
    case barcode::Symbology::UpcE:
    case barcode::Symbology::UpcE1:
      return i <= 3 || (p >= 28 && p <= 33);
    default:
      return false;
  }
}

// The symbol's frame across and along the bars: its depth and length, the
// text band, and whether the text is below the bars.
struct SymbolExtent {
  double depth;
  double length;
  double band;
  bool below;
};

// Where the bars go inside bearer bars: where along the first one starts
// (quiet zone and frame), where across they start when the text is above,
// and where they end at the most (half a thickness into the lower bearer bar).
struct BarsFrame {
  double start;
  double top;
  double end;
};

// Draws the bearer bars (top and bottom, and the sides for the kinds that
// have them) with `fill(along, across, along, across)`, in module units `m`.
template <typename Fill>
BarsFrame drawBearerBars(const document::BearerBarSettings& bearer, double m, const SymbolExtent& extent,
                         Fill fill) {
  const bool textInside = bearer.kind == 1 || bearer.kind == 3;
  const double tk = document::bearerThicknessModules(bearer) * m;
  double top = 0, bottom = extent.depth;
  if (!textInside) {
    if (extent.below)
      bottom = extent.depth - extent.band;
    else
      top = extent.band;
  }
  fill(0, top, extent.length, top + tk);
  fill(extent.length, bottom, 0, bottom - tk);
  if (bearer.kind == 0 || bearer.kind == 1) {
    fill(0, top, tk, bottom);
    fill(extent.length, top, extent.length - tk, bottom);
  }
  const double start =
      (document::bearerQuietZoneModules(bearer) + document::bearerThicknessModules(bearer)) * m;
  return {start, extent.band + (textInside ? tk : 0.0), bottom - tk / 2};
}

}  // namespace

float LinearSymbolRenderer::textBand() const {
  if (style_.showText != 1) return 0;
  float band = textHeight_ + style_.textGap;
  if (rules_.truncTextBand) band = static_cast<float>(platform::truncToInt(band));
  if (band - barAreaExtent_ >= -kTolerance) band = barAreaExtent_;
  if (rules_.truncTextBand) band = static_cast<float>(platform::truncToInt(band));
  return band;
}

void LinearSymbolRenderer::drawBars(const SymbolBox& box, const ElementString& elements, float band) {
  const int rotation = style_.rotation;
  const double m = widths_[0];
  const bool horizontal = rotation == 0 || rotation == 180;
  const double depth = horizontal ? box.y2 - box.y1 : box.x2 - box.x1;
  const double length = horizontal ? box.x2 - box.x1 : box.y2 - box.y1;
  const bool bearer = barcode::isItfFamily(symbology_) && bearerBars_.show == 1;
  const double tk = document::bearerThicknessModules(bearerBars_) * m;
  const bool below = textAbove_ == 0;

  double s0 = 0;
  double t0 = below ? 0 : band;
  auto fill = [&](double sa, double ta, double sb, double tb) {
    const FramePoint a = framePoint(box, rotation, sa, ta);
    const FramePoint b = framePoint(box, rotation, sb, tb);
    target_->fillBar(a.x, a.y, b.x, b.y);
  };
  target_->setFillColor(style_.barColor);
  // Where the bars end at the most: half a thickness into the lower bearer
  // bar. A box sized for the bar height ends them there by itself; a box
  // without its text is the bars alone, and the bar height plus the bearer
  // would reach past the frame and the object.
  double barsEnd = std::numeric_limits<double>::infinity();
  if (bearer) {
    const BarsFrame frame = drawBearerBars(bearerBars_, m, {depth, length, band, below}, fill);
    s0 = frame.start;
    if (!below) t0 = frame.top;
    barsEnd = frame.end;
  } else if (barcode::isEanUpc(symbology_)) {
    s0 = barcode::eanUpcLeftQuietModules(symbology_) * m;
  }

  const bool marks = barcode::hasThirteenthMarks(symbology_);
  // A thirteenth of a whole-unit module is a fraction of a pixel or dot:
  // with both edges cut to whole units it would leave the bars and spaces
  // unevenly one unit off, which readers refuse. Whole-unit outputs keep
  // every element at its module count times the module.
  const double markShift = rules_.roundElements ? 0.0 : m / 13;
  const bool guards = below && style_.showText == 1 && eanUpc_.hideGuardExtension == 0;
  const double guard = rules_.length(eanUpc_.guardExtension);
  double u = s0;
  int markCount = 0;
  ElementKind last{};
  const int n = static_cast<int>(elements.size());
  for (int i = 1; i <= n; ++i) {
    const char e = elements[static_cast<size_t>(i - 1)];
    double adjust = 0;
    if (marks) {
      const char next = i < n ? elements[static_cast<size_t>(i)] : '\0';
      if (next == 'x') adjust = markShift;
      if (next == 'y') adjust = -markShift;
      if (isMark(next)) ++markCount;
      if (isMark(e)) continue;
    }
    ElementKind kind = kindOf(e);
    if (kind.units == 0) kind = last;  // outside the alphabet: the element before again
    last = kind;
    const double w = (kind.units > 0 ? widths_[static_cast<size_t>(kind.units - 1)] : 0.0) + adjust;
    if (kind.bar) {
      double across = kind.shortBar ? barHeight_ * 2.0 / 5.0 : barHeight_;
      if (!kind.shortBar && guards && isGuardElement(symbology_, i, i - markCount)) across += guard;
      if (across < -kTolerance) across = 0;
      if (bearer) across += (bearerBars_.kind == 0 || bearerBars_.kind == 2) ? tk * 1.5 : tk;
      const double start = (kind.shortBar && rules_.shortBarsAtBase) ? t0 + barHeight_ - across : t0;
      fill(u, start, u + w + style_.barWidening, std::min(start + across, barsEnd));
    }
    u += w;
  }
}

}  // namespace qb::render

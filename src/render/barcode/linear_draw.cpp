// Drawing one linear barcode: data preparation and encoding, the symbol box,
// the background, and the main symbol followed by its EAN/UPC add-on.

#include "barcode/linear/pipeline.h"
#include "platform/numbers.h"
#include "render/barcode/linear_symbol.h"

namespace qb::render {

struct LinearSymbolRenderer::Prepared {
  std::string text;  // the text encoded (and shown)
  ElementString elements;
  std::string prepared;  // the data as completed for encoding
};

namespace {
bool horizontal(int rotation) { return rotation == 0 || rotation == 180; }
}  // namespace

void LinearSymbolRenderer::applyFont(int size, int escapement) {
  font_ = style_.font;
  font_.size = size;
  font_.escapement = escapement;
  if (target_ != nullptr) target_->setFont(font_);
}

LinearSymbolRenderer::Prepared LinearSymbolRenderer::prepare(SymbolBox& box, const LinearSymbolOptions& o) {
  symbology_ = style_.symbology;
  textAbove_ = style_.textAbove;
  barHeight_ = style_.barHeight;
  Prepared p;
  p.prepared = barcode::prepareLinearData(symbology_, style_.dataText, o.addCheck != 0, o.checkMethod);
  p.text = p.prepared;
  if (target_ != nullptr) {
    target_->setFillColor(0xFFFFFF);
    applyFont(style_.font.size, font_.escapement);
    target_->setTextColor(style_.textColor);
    textHeight_ = static_cast<float>(target_->textHeight(p.text) * static_cast<double>(rules_.fontScale));
    applyFont(platform::truncToInt(style_.font.size * static_cast<double>(rules_.fontScale)),
              font_.escapement);
  }
  loadRecords(symbology_, o.bearerBars, o.eanUpc);
  // EAN/UPC data holds the main digits first and the add-on digits after them.
  const std::string& eanSource = rules_.eanFromPrepared ? p.prepared : style_.dataText;
  addOnSource_ = eanSource;
  if (barcode::isEanUpc(symbology_) && (!rules_.eanFromPrepared || eanUpc_.addOnOn == 1))
    p.text = eanSource.substr(0, static_cast<size_t>(barcode::eanUpcLength(symbology_)));
  setElementWidths(symbology_, o.ratio, rules_.module(o.moduleMils));
  barcode::LinearEncodeOptions encode;
  encode.addCheck = o.addCheck != 0;
  encode.checkMethod = o.checkMethod;
  encode.code128Mode = static_cast<barcode::Code128SetMode>(o.code128Mode);
  encode.gs1Layout = o.gs1Layout;
  gs1_.reset();
  if (barcode::carriesGs1Elements(symbology_))
    encode.gs1 = &gs1_.emplace(barcode::carriedGs1128Text(symbology_, p.text, o.gs1Layout));
  // A refused text draws no bars: the string starts empty, so nothing of an
  // earlier symbol can show.
  if (!barcode::encodeLinearSymbol(p.text, symbology_, encode, p.elements)) p.elements.clear();
  elements_ = p.elements;
  totalWidth_ = symbolWidth(p.elements, symbology_);
  if (horizontal(style_.rotation)) {
    barAreaExtent_ = box.y2 - box.y1;
    box.x2 = box.x1 + totalWidth_;
  } else {
    barAreaExtent_ = box.x2 - box.x1;
    box.y2 = box.y1 + totalWidth_;
  }
  return p;
}

SymbolBox LinearSymbolRenderer::measure(SymbolBox box, const LinearSymbolOptions& options) {
  prepare(box, options);
  return box;
}

float LinearSymbolRenderer::draw(SymbolBox box, const LinearSymbolOptions& options) {
  multiColour_ = options.multiColour;
  Prepared p = prepare(box, options);
  const float width = totalWidth_;
  fillBackground(box);
  if (eanUpc_.addOnOn != 1) {
    drawBarsAndText(box, p.elements, p.text, options);
  } else {
    drawWithAddOn(box, p, options);
  }
  multiColour_ = nullptr;
  return width;
}

void LinearSymbolRenderer::fillBackground(const SymbolBox& box) {
  if (style_.backgroundColor == kTransparent || target_ == nullptr) return;
  using platform::truncToInt;
  target_->setFillColor(style_.backgroundColor);
  target_->fillRect(truncToInt(box.x1), truncToInt(box.y1), truncToInt(box.x2), truncToInt(box.y2));
  target_->setFillColor(0xFFFFFF);
}

void LinearSymbolRenderer::drawWithAddOn(SymbolBox box, Prepared& p, const LinearSymbolOptions& o) {
  const float m = widths_[0];
  const float a = addOnWidth(false);
  const float g = eanUpc_.addOnGap * m;
  const float s = a + g + (eanUpc_.quietZoneMarks != 0 ? 7 * m : 0.0f);
  SymbolBox main = box;
  SymbolBox add = box;
  switch (style_.rotation) {
    case 0:
      main.x2 = box.x2 - s;
      add.x1 = main.x2 + g;
      add.x2 = add.x1 + a;
      break;
    case 90:
      main.y2 = box.y2 - s;
      add.y1 = main.y2 + g;
      add.y2 = add.y1 + a;
      break;
    case 180:
      main.x1 = box.x1 + s;
      add.x1 = box.x1 - g;
      add.x2 = add.x1 + s;
      break;
    default:
      main.y1 = box.y1 + s;
      add.y1 = box.y1 - g;
      add.y2 = add.y1 + s;
      break;
  }
  drawBarsAndText(main, p.elements, p.text, o);

  totalWidth_ = a;
  symbology_ = barcode::addOnSymbology(eanUpc_.addOnLength);
  const auto n = static_cast<size_t>(barcode::eanUpcLength(symbology_));
  const size_t k = static_cast<size_t>(barcode::eanUpcLength(style_.symbology));
  std::string digits = addOnSource_.size() > k ? addOnSource_.substr(k, n) : std::string();
  digits = (digits + std::string(n, '0')).substr(0, n);
  ElementString elements;
  barcode::LinearEncodeOptions encode;
  encode.code128Mode = static_cast<barcode::Code128SetMode>(o.code128Mode);
  if (!barcode::encodeLinearSymbol(digits, symbology_, encode, elements)) elements.clear();

  const float guard = rules_.length(eanUpc_.guardExtension);
  if (eanUpc_.addOnStyle == 0 || eanUpc_.addOnStyle == 1) {
    textAbove_ = 1;
    const float v = textHeight_ + style_.textGap;
    barAreaExtent_ = barHeight_;
    barHeight_ = eanUpc_.addOnStyle == 0 ? barAreaExtent_ - v : barAreaExtent_ - style_.textGap;
    const float across = style_.showText == 0 ? 0.0f : (v > guard ? v : guard);
    switch (style_.rotation) {
      case 0:
        add.y2 = add.y1 + barAreaExtent_;
        break;
      case 90:
        add.x1 = add.x1 + across;
        add.x2 = add.x1 + barAreaExtent_;
        break;
      case 180:
        add.y1 = add.y1 + across;
        add.y2 = add.y1 + barAreaExtent_;
        break;
      default:
        add.x2 = add.x1 + barAreaExtent_;
        break;
    }
  }
  drawBarsAndText(add, elements, digits, o);
}

}  // namespace qb::render

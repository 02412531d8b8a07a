#include "render/barcode/barcode_painter.h"

#include "barcode/linear/magnification.h"
#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "document/bearer_bar_modules.h"
#include "document/label_document.h"
#include "platform/numbers.h"
#include "render/barcode/multicolour.h"
#include "render/barcode/output_units.h"
#include "render/barcode/screen_canvas.h"

namespace qb::render {

namespace {

// How the object's own options encode its text.
barcode::LinearEncodeOptions encodeOptionsOf(const document::BarcodeSettings& b) {
  barcode::LinearEncodeOptions encode;
  encode.addCheck = b.options.addCheckDigit != 0;
  encode.checkMethod = b.options.checkMethod;
  encode.code128Mode = static_cast<barcode::Code128SetMode>(b.options.code128SetChoice);
  encode.gs1Layout = b.gs1Layout;
  return encode;
}

constexpr double kTolerance = 1e-7;
bool horizontal(int rotation) { return rotation == 0 || rotation == 180; }

// The extent across the bars and the near/far edge across, by rotation.
float acrossExtent(const document::LabelObject& o, int rotation) {
  return horizontal(rotation) ? o.points[1].y - o.points[0].y : o.points[1].x - o.points[0].x;
}
void setFarAcross(document::LabelObject& o, int rotation, double extent) {
  if (horizontal(rotation))
    o.points[1].y = static_cast<float>(o.points[0].y + extent);
  else
    o.points[1].x = static_cast<float>(o.points[0].x + extent);
}
void setFarAlong(document::LabelObject& o, int rotation, double extent) {
  if (horizontal(rotation))
    o.points[1].x = static_cast<float>(o.points[0].x + extent);
  else
    o.points[1].y = static_cast<float>(o.points[0].y + extent);
}

}  // namespace

LinearOutputRules canvasRules(float zoom) {
  LinearOutputRules rules;
  rules.fontScale = zoom;
  rules.length = [zoom](double v) { return static_cast<float>(v * zoom); };
  rules.module = [zoom](float mils) { return static_cast<float>(static_cast<float>(mils * zoom) * 2.54); };
  return rules;
}

PainterSetup painterSetupFrom(const document::BarcodeSettings& b, std::string dataText) {
  PainterSetup s;
  s.symbology = b.symbology;
  s.dataText = std::move(dataText);
  s.rotation = b.rotation;
  s.barColor = static_cast<WinColor>(b.barColour);
  s.backgroundColor = static_cast<WinColor>(b.backgroundColour);
  s.showText = b.showText;
  s.font = b.font;
  s.groupingOn = b.groupingOn;
  s.groupSeparator = b.groupSeparator;
  s.groupRule = b.groupRule;
  s.textAbove = b.options.textAbove;
  s.textGapMm = b.textGap;
  s.letterSpacingMm = b.letterSpacing;
  s.barWidening = b.barAdjustment;
  s.barHeight = b.barHeight;
  s.textColor = static_cast<WinColor>(b.textColour);
  s.hideControlSymbols = b.hideControlTokens;
  return s;
}

LinearSymbolOptions symbolOptionsFrom(const document::BarcodeSettings& b) {
  LinearSymbolOptions o;
  o.ratio = b.options.ratio;
  o.addCheck = b.options.addCheckDigit;
  o.checkMethod = b.options.checkMethod;
  o.moduleMils = b.options.moduleWidth;
  o.showStartStop = b.options.showStartStop;
  o.alignment = b.textAlignment;
  o.bearerBars = b.bearerBars;
  o.eanUpc = b.options.eanUpc;
  o.gs1Layout = b.gs1Layout;
  o.hideAiParentheses = b.hideAiParentheses;
  o.code128Mode = b.options.code128SetChoice;
  o.multiColour = &b.multiColour;
  return o;
}

NaturalBox naturalBoxFrom(const document::LabelObject& box, const document::BarcodeSettings& b,
                          std::string dataText) {
  NaturalBox n;
  n.x1 = box.points[0].x;
  n.y1 = box.points[0].y;
  n.x2 = box.points[1].x;
  n.y2 = box.points[1].y;
  n.ratio = b.options.ratio;
  n.addCheck = b.options.addCheckDigit;
  n.checkMethod = b.options.checkMethod;
  n.moduleMils = b.options.moduleWidth;
  n.dataText = std::move(dataText);
  n.symbology = b.symbology;
  n.rotation = b.rotation;
  n.bearerBars = b.bearerBars;
  n.eanUpc = b.options.eanUpc;
  n.gs1Layout = b.gs1Layout;
  n.hideAiParentheses = b.hideAiParentheses;
  n.code128Mode = b.options.code128SetChoice;
  return n;
}

BarcodePainter::BarcodePainter() : canvas_(canvasRules(1.0f)), units_(LinearOutputRules{}) {}

BarcodePainter& barcodePainter() {
  static BarcodePainter painter;
  return painter;
}

void BarcodePainter::swapBoxAxes(float& x1, float& y1, float& x2, float& y2) const {
  const float d = static_cast<float>(((static_cast<double>(y2) - y1) - (static_cast<double>(x2) - x1)) / 2);
  x1 = static_cast<float>(x1 - static_cast<double>(d));
  y1 = static_cast<float>(y1 + static_cast<double>(d));
  x2 = static_cast<float>(x2 + static_cast<double>(d));
  y2 = static_cast<float>(y2 - static_cast<double>(d));
}

void BarcodePainter::setup(LinearTarget* canvas, const PainterSetup& s) {
  const double z = s.zoom;
  canvas_.setRules(canvasRules(static_cast<float>(z)));
  canvas_.setTarget(canvas);
  LinearStyle style;
  style.symbology = s.symbology;
  style.dataText = s.dataText;
  style.rotation = s.rotation;
  style.barColor = s.barColor;
  style.backgroundColor = s.backgroundColor;
  style.showText = s.showText;
  style.font = s.font;
  style.groupingOn = s.groupingOn;
  style.groupSeparator = s.groupSeparator;
  style.groupRule = s.groupRule;
  style.textAbove = s.textAbove;
  style.textGap = static_cast<float>(s.textGapMm * z * 100);
  style.letterSpacing = static_cast<float>(s.letterSpacingMm * z * 100);
  style.barHeight = static_cast<float>(s.barHeight * z);
  style.barWidening =
      static_cast<float>(platform::truncToInt(s.barWidening * fromPixelDriverDots(s.units, 1.0f) * z));
  style.textColor = s.textColor;
  style.hideControlSymbols = s.hideControlSymbols;
  canvas_.setStyle(std::move(style));
  canvas_.setAddOnSource({});
}

float BarcodePainter::draw(SymbolBox box, const LinearSymbolOptions& options) {
  canvas_.setAddOnSource({});
  return canvas_.draw(box, options);
}

float BarcodePainter::measureTextLine(std::string_view text, const document::FontSpec& font) {
  if (design_ == nullptr) {
    // The text line is measured in the units the canvas draws it in, so that
    // the box holds the digits as they are drawn and printed.
    ownDesign_ = std::make_unique<ScreenCanvas>(1, 1, kHundredthsMmPerPoint);
    design_ = ownDesign_.get();
  }
  document::FontSpec f = font;
  f.escapement = 0;
  design_->setFont(f);
  return static_cast<float>(design_->textHeight(text.empty() ? std::string_view(kSampleDigits) : text));
}

float BarcodePainter::halfTextHeight(std::string_view text, const document::FontSpec& font) {
  return static_cast<float>(measureTextLine(text, font) / 2.0);
}

float BarcodePainter::computeBarHeight(const document::LabelObject& o) {
  const document::BarcodeSettings& b = o.barcode();
  const float h = acrossExtent(o, b.rotation);
  if (b.showText == 0) return h;
  const float g = static_cast<float>(b.textGap * 100.0);
  const float t = measureTextLine(b.data, b.font);
  double e = static_cast<double>(h) - g - t;
  if (barcode::isEanUpc(b.symbology)) {
    if (b.options.eanUpc.guardExtension - (static_cast<double>(t) + g) > kTolerance)
      e = static_cast<double>(h) - b.options.eanUpc.guardExtension;
  } else if (barcode::isItfFamily(b.symbology) && b.bearerBars.show == 1) {
    e -= document::bearerThicknessModules(b.bearerBars) * static_cast<double>(b.options.moduleWidth) * 5.08;
  }
  return e >= -kTolerance ? static_cast<float>(e) : 0.0f;
}

document::LabelObject BarcodePainter::fitBoxToGuardBars(document::LabelObject& o) {
  const document::BarcodeSettings& b = o.barcode();
  const float s = acrossExtent(o, b.rotation);
  const float z = static_cast<float>(static_cast<double>(b.barHeight) + b.options.eanUpc.guardExtension);
  if (z > s) {
    setFarAcross(o, b.rotation, z);
  } else {
    const double t = measureTextLine(b.data, b.font);
    setFarAcross(o, b.rotation, static_cast<double>(b.barHeight) + b.textGap * 100.0 + t);
  }
  return o;
}

document::LabelObject BarcodePainter::fitBoxToText(document::LabelObject& o) {
  const document::BarcodeSettings& b = o.barcode();
  if (b.showText == 0) return o;
  const double t = measureTextLine(b.data, b.font);
  const double gap = b.textGap * 100.0;
  const double bar = b.barHeight;
  double h = bar + gap + t;
  if (barcode::isEanUpc(b.symbology)) {
    const double g = b.options.eanUpc.guardExtension;
    if (g - (t + gap) > kTolerance) h = bar + g;
  } else if (barcode::isItfFamily(b.symbology) && b.bearerBars.show == 1) {
    h = bar + gap + t +
        document::bearerThicknessModules(b.bearerBars) * static_cast<double>(b.options.moduleWidth) * 5.08;
  }
  setFarAcross(o, b.rotation, static_cast<float>(h));
  return o;
}

document::LabelObject BarcodePainter::setBarHeight(document::LabelObject& o, float barHeight) {
  document::BarcodeSettings& b = o.barcode();
  const int old = platform::truncToInt(acrossExtent(o, b.rotation));
  const double gap = b.textGap * 100.0;
  const float band = static_cast<float>(old - static_cast<double>(b.barHeight) - gap);
  const int s = b.showText == 0 ? platform::truncToInt(barHeight)
                                : platform::truncToInt(static_cast<double>(barHeight) + gap + band);
  setFarAcross(o, b.rotation, s);
  b.barHeight = barHeight;
  return o;
}

void BarcodePainter::setElementWidths(barcode::Symbology symbology, float ratio, float moduleMils) {
  canvas_.setElementWidths(symbology, ratio, static_cast<float>(moduleMils * 2.54));
}

float BarcodePainter::symbolWidth(const ElementString& elements, barcode::Symbology symbology) const {
  return canvas_.symbolWidth(elements, symbology);
}

float BarcodePainter::addOnWidth(bool withGaps) const { return canvas_.addOnWidth(withGaps); }

float BarcodePainter::symbolWidthInModules(const ElementString& elements, barcode::Symbology symbology,
                                           float ratio) {
  // Counted with the widths the symbol is drawn with, so that a stored ratio
  // changes nothing for symbologies whose wide elements are always two modules.
  units_.loadRecords(symbology, canvas_.bearerBars(), canvas_.eanUpc());
  units_.setStyle(canvas_.style());
  units_.setElementWidths(symbology, ratio, 1.0f);
  return units_.symbolWidth(elements, symbology);
}

float BarcodePainter::moduleWidthFromBox(const ElementString& elements, const SymbolBox& box,
                                         barcode::Symbology symbology, float ratio, int rotation,
                                         const OutputResolution& units) {
  if (std::abs(box.x2) <= kTolerance) return 10.0f;
  const float e = horizontal(rotation) ? box.x2 - box.x1 : box.y2 - box.y1;
  const float m = symbolWidthInModules(elements, symbology, ratio);
  if (m <= 0) return 10.0f;
  const double mils = static_cast<double>(e) / m / 2.54;
  // The floor of 5 mils, compared in mils.
  if (mils - 5.0 <= kTolerance && !units.pixelDriver) return 5.0f;
  return static_cast<float>(moduleMilsForLength(e, m));
}

void BarcodePainter::computeNaturalBox(NaturalBox& n) {
  std::string text = barcode::prepareLinearData(n.symbology, n.dataText, n.addCheck != 0, n.checkMethod);
  canvas_.loadRecords(n.symbology, n.bearerBars, n.eanUpc);
  canvas_.setAddOnSource(n.dataText);
  if (barcode::isEanUpc(n.symbology))
    text = n.dataText.substr(0, static_cast<size_t>(barcode::eanUpcLength(n.symbology)));
  barcode::LinearEncodeOptions encode;
  encode.addCheck = n.addCheck != 0;
  encode.checkMethod = n.checkMethod;
  encode.code128Mode = static_cast<barcode::Code128SetMode>(n.code128Mode);
  encode.gs1Layout = n.gs1Layout;
  ElementString elements;
  if (!barcode::encodeLinearSymbol(text, n.symbology, encode, elements)) elements.clear();
  if (n.fit == 1) {
    const float w =
        moduleWidthFromBox(elements, {n.x1, n.y1, n.x2, n.y2}, n.symbology, n.ratio, n.rotation, n.units);
    n.moduleMils = snapModuleWidthToPrinterDots(n.units, w);
  }
  setElementWidths(n.symbology, n.ratio, n.moduleMils);
  const float w = symbolWidth(elements, n.symbology);
  const bool farCorner = !(std::abs(n.x2) <= kTolerance || std::abs(n.y2) <= kTolerance);
  if (!farCorner) {
    float h = barcode::isEanUpc(n.symbology) ? static_cast<float>(barcode::standardSymbolHeight(
                                                   platform::truncToInt(n.eanUpc.magnification), n.symbology))
                                             : 0.0f;
    if (h == 0) h = 1607;
    if (horizontal(n.rotation)) {
      n.x2 = static_cast<float>(static_cast<double>(n.x1) + w);
      n.y2 = static_cast<float>(static_cast<double>(n.y1) + h);
    } else {
      n.x2 = static_cast<float>(static_cast<double>(n.x1) + h);
      n.y2 = static_cast<float>(static_cast<double>(n.y1) + w);
    }
  } else if (horizontal(n.rotation)) {
    n.x2 = static_cast<float>(static_cast<double>(n.x1) + w);
  } else {
    n.y2 = static_cast<float>(static_cast<double>(n.y1) + w);
  }
}

void BarcodePainter::encodeObject(document::LabelDocument& document, int objectIndex) {
  if (objectIndex < 1 || objectIndex > static_cast<int>(document.objectList.size())) return;
  document::LabelObject object = document.objectList[static_cast<size_t>(objectIndex - 1)].object;
  const document::BarcodeSettings& b = object.barcode();
  canvas_.loadRecords(b.symbology, b.bearerBars, b.options.eanUpc);
  const std::string content = b.affixOn == 1 ? b.prefix + b.data + b.suffix : b.data;
  // The add-on's digits are the last ones of this object's own content.
  canvas_.setAddOnSource(content);
  std::string text =
      barcode::prepareLinearData(b.symbology, content, b.options.addCheckDigit != 0, b.options.checkMethod);
  if (barcode::isEanUpc(b.symbology))
    text = content.substr(0, static_cast<size_t>(barcode::eanUpcLength(b.symbology)));
  ElementString elements;
  if (!barcode::encodeLinearSymbol(text, b.symbology, encodeOptionsOf(b), elements)) elements.clear();
  setElementWidths(b.symbology, b.options.ratio, b.options.moduleWidth);
  setFarAlong(object, b.rotation, symbolWidth(elements, b.symbology));
  document.objectList[static_cast<size_t>(objectIndex - 1)].object = object;
}

void BarcodePainter::fitModuleToWidthOfText(float width, document::LabelObject& object, std::string_view text,
                                            const OutputResolution& units) {
  document::BarcodeSettings& b = object.barcode();
  ElementString elements;
  if (!barcode::encodeLinearSymbol(text, b.symbology, encodeOptionsOf(b), elements)) elements.clear();
  const float m = symbolWidthInModules(elements, b.symbology, b.options.ratio);
  // A symbol without modules keeps its module width.
  if (m <= 0) return;
  const float w = static_cast<float>(moduleMilsForLength(width, m));
  b.options.moduleWidth = snapModuleWidthToPrinterDots(units, w);
  setElementWidths(b.symbology, b.options.ratio, b.options.moduleWidth);
  setFarAlong(object, b.rotation, symbolWidth(elements, b.symbology));
}

}  // namespace qb::render

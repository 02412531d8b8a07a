#include "render/barcode/output_rules.h"

#include "platform/numbers.h"
#include "render/barcode/output_units.h"

namespace qb::render {

LinearOutputRules rasterRules(const OutputResolution& r) {
  LinearOutputRules rules;
  rules.length = [r](double v) { return static_cast<float>(toOutputPixels(r, v)); };
  rules.module = [r](float mils) { return static_cast<float>(toOutputPixels(r, mils * 2.54)); };
  rules.roundElements = true;
  rules.shortBarsAtBase = true;
  return rules;
}

LinearOutputRules printerRules(const OutputResolution& r) {
  LinearOutputRules rules;
  rules.length = [r](double v) { return static_cast<float>(toPixelDriverDots(r, static_cast<float>(v))); };
  if (r.pixelDriver) {
    rules.module = [r](float mils) { return static_cast<float>(milsToPrinterDots(r, mils)); };
    rules.roundElements = true;
  }
  rules.integerGap = true;
  return rules;
}

LinearOutputRules exportRules() {
  LinearOutputRules rules;
  rules.integerGap = true;
  rules.truncTextBand = true;
  rules.eanFromPrepared = true;
  return rules;
}

LinearStyle outputStyle(const document::BarcodeSettings& b, std::string dataText, OutputKind kind,
                        const OutputResolution& r) {
  LinearStyle s;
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
  s.textColor = static_cast<WinColor>(b.textColour);
  s.hideControlSymbols = b.hideControlTokens;
  switch (kind) {
    case OutputKind::Raster:
      s.textGap = static_cast<float>(toOutputPixels(r, b.textGap * 100.0));
      s.letterSpacing = static_cast<float>(toOutputPixels(r, b.letterSpacing * 100.0));
      s.barHeight = static_cast<float>(toOutputPixels(r, b.barHeight));
      s.barWidening = static_cast<float>(
          toOutputPixels(r, b.barAdjustment * static_cast<double>(fromPixelDriverDots(r, 1))));
      break;
    case OutputKind::Printer:
      s.textGap = static_cast<float>(toPixelDriverDots(r, static_cast<float>(b.textGap * 100.0)));
      s.letterSpacing = static_cast<float>(toPixelDriverDots(r, static_cast<float>(b.letterSpacing * 100.0)));
      s.barHeight = static_cast<float>(toPixelDriverDots(r, b.barHeight));
      s.barWidening = static_cast<float>(b.barAdjustment);
      break;
    case OutputKind::Export:
      s.textGap = static_cast<float>(b.textGap * 100.0);
      s.letterSpacing = static_cast<float>(b.letterSpacing * 100.0);
      s.barHeight = b.barHeight;
      s.barWidening = static_cast<float>(
          platform::truncToInt(b.barAdjustment * static_cast<double>(fromPixelDriverDots(r, 1))));
      break;
  }
  return s;
}

}  // namespace qb::render

// Block of the linear barcode object.
#include <cmath>

#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr float kDefaultRatio = 2.0f;

bool nearZero(float value) { return std::fabs(static_cast<double>(value)) <= 1e-7; }

void transferContent(Archive& ar, BarcodeSettings& barcode) {
  switch (static_cast<BarcodeContentMode>(barcode.contentMode)) {
    case BarcodeContentMode::SourceField:
      transfer(ar, barcode.source, NestedForm::Long);
      break;
    case BarcodeContentMode::Serial:
      transfer(ar, barcode.serial, NestedForm::Long);
      break;
    case BarcodeContentMode::InputAtPrint:
      transfer(ar, barcode.inputPrompt);
      break;
    case BarcodeContentMode::Combined:
      transfer(ar, barcode.combinedElements);
      break;
    default:
      break;
  }
}

void transferEanUpc(Archive& ar, EanUpcOptions& ean) {
  ar.float32(ean.magnification);
  ar.boolean(ean.quietZoneMarks);
  ar.boolean(ean.hideGuardExtension);
  ar.float32(ean.guardExtension);
  ar.boolean(ean.addOnOn);
  ar.int32(ean.addOnLength);
  ar.int32(ean.addOnStyle);
  ar.float32(ean.addOnGap);
  // Truncated guard bars carry no quiet-zone marks.
  if (ar.repairing() && ean.hideGuardExtension != 0) ean.quietZoneMarks = 0;
}

void transferOptions(Archive& ar, BarcodeOptions& options) {
  ar.boolean(options.addCheckDigit);
  ar.float32(options.ratio);
  if (ar.repairing() && nearZero(options.ratio)) options.ratio = kDefaultRatio;
  ar.boolean(options.showStartStop);
  ar.float32(options.moduleWidth);
  ar.float32(options.reserved);
  ar.boolean(options.textAbove);
  transferEanUpc(ar, options.eanUpc);
  ar.int32(options.code128SetChoice);
  ar.int32(options.checkMethod);
}

void transferBearerBars(Archive& ar, BearerBarSettings& bars) {
  ar.boolean(bars.show);
  ar.int32(bars.kind);
  ar.int32(bars.quietZone);
  ar.int32(bars.thickness);
}

}  // namespace

void transfer(Archive& ar, BarcodeSettings& barcode) {
  ar.int32(barcode.symbology);
  ar.text(barcode.data);
  ar.int32(barcode.rotation);
  ar.int32(barcode.barColour);
  ar.int32(barcode.backgroundColour);
  ar.int32(barcode.textColour);
  ar.boolean(barcode.showText);
  ar.int32(barcode.contentMode);
  transfer(ar, barcode.font, FontForm::AngleFirst);
  // Only combined content keeps a combined list.
  if (ar.reading()) barcode.combinedElements.clear();
  transferContent(ar, barcode);
  transferSwitchedPair(ar, barcode.groupingOn, barcode.groupSeparator, barcode.groupRule);
  transferSwitchedPair(ar, barcode.affixOn, barcode.prefix, barcode.suffix);
  transferOptions(ar, barcode.options);
  ar.int32(barcode.textAlignment);
  ar.float32(barcode.textGap);
  ar.float32(barcode.letterSpacing);
  ar.float32(barcode.barHeight);
  transferBearerBars(ar, barcode.bearerBars);
  ar.text(barcode.gs1Layout);
  ar.boolean(barcode.hideAiParentheses);
  ar.int32(barcode.barAdjustment);
  ar.int32(barcode.widthLock);
  ar.int32(barcode.lockedAlignment);
  ar.float32(barcode.areaWidth);
  transfer(ar, barcode.multiColour, kAllCharactersRange);
  transfer(ar, barcode.processing);
  ar.boolean(barcode.hideControlTokens);
}

}  // namespace qb::file

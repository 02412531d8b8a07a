// Block of the linear barcode object, with the forms of early files: the
// first symbology numbering (codes 0 to 5) and the values those files left
// to be computed.
#include <cmath>

#include "barcode/symbology_table.h"
#include "file/legacy_measures.h"
#include "file/record_transfers.h"
#include "platform/numbers.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr float kDefaultRatio = 2.0f;
constexpr float kEarlyCodabarRatio = 2.6f;
constexpr float kEarlyCodabarModuleWidth = 10.0f;
constexpr float kEarlyGuardExtension = 202.0f;
constexpr std::int32_t kJustifiedText = 3;
using barcode::Symbology;
// EAN-13, EAN-8, UPC-A and UPC-E, by early code 0 to 3.
constexpr Symbology kEarlyEanUpcCodes[] = {Symbology::Ean13, Symbology::Ean8, Symbology::UpcA,
                                           Symbology::UpcE};
// The early codes 4 and 5, and the first code of the current numbering.
constexpr std::int32_t kEarlyCodabarCode = 4;
constexpr std::int32_t kEarlyCode39Code = 5;
constexpr std::int32_t kFirstCurrentSymbology = barcode::storedCode(Symbology::Interleaved2of5);

bool nearZero(float value) { return std::fabs(static_cast<double>(value)) <= 1e-7; }
// SSCC-18, EAN-14 and SCC-14 (EAN-128) kept their identifier and check
// digit in the data before version 7.
bool isEarlyGs1(Symbology symbology) {
  return symbology == Symbology::Sscc18 || symbology == Symbology::Ean14 ||
         symbology == Symbology::Scc14Gs1128;
}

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

void transferContentMode(Archive& ar, BarcodeSettings& barcode) {
  if (ar.hasVersion(1.5f)) return ar.int32(barcode.contentMode);
  std::int32_t bound = 0;
  ar.boolean(bound);
  barcode.contentMode = bound != 0 ? static_cast<std::int32_t>(BarcodeContentMode::SourceField) : 0;
}

// Early EAN/UPC (codes 0 to 3): one symbology with a sub-kind.
void transferEarlyEanUpc(Archive& ar, BarcodeSettings& barcode) {
  ar.float32(barcode.legacyEanUpc.magnification);
  ar.boolean(barcode.legacyEanUpc.quietZoneMarks);
  if (ar.writing()) return;
  barcode.symbology = kEarlyEanUpcCodes[barcode::storedCode(barcode.symbology)];
  EanUpcOptions& ean = barcode.options.eanUpc;
  ean.magnification = barcode.legacyEanUpc.magnification;
  ean.quietZoneMarks = barcode.legacyEanUpc.quietZoneMarks;
  ean.guardExtension = kEarlyGuardExtension;
  barcode.options.moduleWidth =
      moduleWidthForMagnification(ar.context(), platform::truncToInt(barcode.legacyEanUpc.magnification));
  barcode.options.ratio = kDefaultRatio;
  barcode.textAlignment = kJustifiedText;
}

void transferEarlyCodabar(Archive& ar, BarcodeSettings& barcode) {
  ar.float32(barcode.legacyCodabar.value0);
  ar.boolean(barcode.legacyCodabar.flag1);
  if (ar.writing()) return;
  barcode.symbology = Symbology::Codabar;
  barcode.options.moduleWidth = kEarlyCodabarModuleWidth;
  barcode.options.ratio = kEarlyCodabarRatio;
}

void transferEarlyCode39(Archive& ar, BarcodeSettings& barcode) {
  LegacyCode39Options& early = barcode.legacyCode39;
  ar.boolean(early.flag0);
  ar.float32(early.ratio);
  ar.boolean(early.flag2);
  if (ar.hasVersion(1.1f)) {
    ar.float32(barcode.options.moduleWidth);
    ar.float32(early.value4);
    ar.boolean(early.flag5);
  }
  if (ar.writing()) return;
  barcode.symbology = Symbology::Code39;
  barcode.options.ratio = early.ratio;
}

// Files before 7 stored the identifier and check digit of GS1 data with it.
void dropEarlyGs1Frame(Archive& ar, BarcodeSettings& barcode) {
  if (!ar.olderThan(7.0f) || !isEarlyGs1(barcode.symbology)) return;
  const std::size_t n = barcode.data.size();
  barcode.data = n >= 3 ? barcode.data.substr(2, n - 3) : std::string();
  barcode.options.addCheckDigit = 1;
}

// Codabar before 8.3 kept its start and stop characters in the data only.
void takeEarlyCodabarStartStop(Archive& ar, BarcodeSettings& barcode) {
  if (!ar.olderThan(8.3f) || barcode.symbology != Symbology::Codabar) return;
  barcode.affixOn = 1;
  barcode.prefix = barcode.data.substr(0, 1);
  barcode.suffix = barcode.data.empty() ? std::string() : barcode.data.substr(barcode.data.size() - 1);
  barcode.options.showStartStop = 1;
}

void transferGuardExtension(Archive& ar, BarcodeSettings& barcode) {
  EanUpcOptions& ean = barcode.options.eanUpc;
  if (ar.hasVersion(8.1f)) return ar.float32(ean.guardExtension);
  ean.guardExtension = legacyTextHeight(ar.context(), barcode.data, barcode.font) / 2.0f;
}

void transferEanUpc(Archive& ar, BarcodeSettings& barcode) {
  if (!ar.hasVersion(3.2f)) return;
  EanUpcOptions& ean = barcode.options.eanUpc;
  ar.float32(ean.magnification);
  ar.boolean(ean.quietZoneMarks);
  ar.boolean(ean.hideGuardExtension);
  transferGuardExtension(ar, barcode);
  ar.boolean(ean.addOnOn);
  ar.int32(ean.addOnLength);
  ar.int32(ean.addOnStyle);
  ar.float32(ean.addOnGap);
  // Truncated guard bars carry no quiet-zone marks.
  if (ar.repairing() && ean.hideGuardExtension != 0) ean.quietZoneMarks = 0;
}

void transferModuleWidth(Archive& ar, float& width) {
  if (ar.hasVersion(3.01f)) return ar.float32(width);
  std::int32_t mils = 0;
  ar.int32(mils);
  width = static_cast<float>(mils);
}

void transferOptions(Archive& ar, BarcodeSettings& barcode) {
  BarcodeOptions& options = barcode.options;
  ar.boolean(options.addCheckDigit);
  dropEarlyGs1Frame(ar, barcode);
  ar.float32(options.ratio);
  if (ar.repairing() && nearZero(options.ratio)) options.ratio = kDefaultRatio;
  ar.boolean(options.showStartStop);
  takeEarlyCodabarStartStop(ar, barcode);
  transferModuleWidth(ar, options.moduleWidth);
  ar.float32(options.reserved);
  ar.boolean(options.textAbove);
  transferEanUpc(ar, barcode);
  if (ar.hasVersion(6.5f)) ar.int32(options.code128SetChoice);
  if (ar.newerThan(8.3f)) ar.int32(options.checkMethod);
}

// The options of the symbology as stored: early codes have their own, and
// codes that early files did not know have none. Streams of the current
// layout (and undo snapshots) carry the current options for every code, as
// no code below 10 is ever drawn from the panel and saved.
void transferSymbologyOptions(Archive& ar, BarcodeSettings& barcode) {
  const std::int32_t stored = barcode::storedCode(barcode.symbology);
  if (!ar.olderThan(kFormatVersion) || stored >= kFirstCurrentSymbology) return transferOptions(ar, barcode);
  if (stored >= 0 && stored < kEarlyCodabarCode) return transferEarlyEanUpc(ar, barcode);
  if (stored == kEarlyCodabarCode) return transferEarlyCodabar(ar, barcode);
  if (stored == kEarlyCode39Code) transferEarlyCode39(ar, barcode);
}

void transferTextAlignment(Archive& ar, BarcodeSettings& barcode) {
  if (!ar.hasVersion(1.92f)) return;
  ar.int32(barcode.textAlignment);
  // EAN/UPC text of files up to 8.1 was always spread over the symbol.
  if (ar.reading() && ar.context().version <= 8.1f && qb::barcode::isEanUpc(barcode.symbology)) {
    barcode.textAlignment = kJustifiedText;
  }
}

void transferBearerBars(Archive& ar, BearerBarSettings& bars) {
  if (!ar.hasVersion(3.1f)) return;
  ar.boolean(bars.show);
  ar.int32(bars.kind);
  ar.int32(bars.quietZone);
  ar.int32(bars.thickness);
}

void transferLayout(Archive& ar, LabelObject& object) {
  BarcodeSettings& barcode = object.barcode();
  transferTextAlignment(ar, barcode);
  if (ar.hasVersion(3.01f)) ar.float32(barcode.textGap);
  if (ar.hasVersion(8.36f)) ar.float32(barcode.letterSpacing);
  if (ar.hasVersion(8.1f)) {
    ar.float32(barcode.barHeight);
  } else {
    barcode.barHeight = legacyBarHeight(ar.context(), object);
  }
  transferBearerBars(ar, barcode.bearerBars);
  if (ar.hasVersion(3.5f)) ar.text(barcode.gs1Layout);
  if (ar.hasVersion(4.2f)) ar.boolean(barcode.hideAiParentheses);
  if (ar.hasVersion(6.5f)) ar.int32(barcode.barAdjustment);
  if (ar.hasVersion(8.3f)) ar.int32(barcode.widthLock);
  if (ar.hasVersion(8.37f)) {
    ar.int32(barcode.lockedAlignment);
    ar.float32(barcode.areaWidth);
  }
}

}  // namespace

void transferBarcodeBlock(Archive& ar, LabelObject& object) {
  BarcodeSettings& barcode = object.barcode();
  transferSymbology(ar, barcode.symbology);
  ar.text(barcode.data);
  ar.measure(barcode.rotation);
  ar.int32(barcode.barColour);
  ar.int32(barcode.backgroundColour);
  if (ar.hasVersion(8.2f)) {
    ar.int32(barcode.textColour);
  } else {
    barcode.textColour = barcode.barColour;
  }
  ar.boolean(barcode.showText);
  transferContentMode(ar, barcode);
  if (ar.hasVersion(1.1f)) transfer(ar, barcode.font, FontForm::AngleFirst);
  // Only combined content keeps a combined list.
  if (ar.reading()) barcode.combinedElements.clear();
  transferContent(ar, barcode);
  if (ar.hasVersion(2.2f))
    transferSwitchedPair(ar, barcode.groupingOn, barcode.groupSeparator, barcode.groupRule);
  if (ar.hasVersion(3.0f)) transferSwitchedPair(ar, barcode.affixOn, barcode.prefix, barcode.suffix);
  transferSymbologyOptions(ar, barcode);
  transferLayout(ar, object);
  transfer(ar, barcode.multiColour, kAllCharactersRange);
  if (ar.hasVersion(8.5f)) transfer(ar, barcode.processing);
  if (ar.hasVersion(8.7f)) ar.boolean(barcode.hideControlTokens);
}

void transfer(Archive& ar, BarcodeSettings& barcode) {
  LabelObject owner;
  owner.setKind(ObjectType::Barcode);
  owner.barcode() = std::move(barcode);
  transferBarcodeBlock(ar, owner);
  barcode = std::move(owner.barcode());
}

}  // namespace qb::file

// Block of the two-dimensional code object.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

// QR start modes below "Auto" are not valid: readers take them as automatic.
constexpr std::int32_t kQrStartModeAuto = 9;

void transferOptions(Archive& ar, Code2DSettings& code) {
  switch (code.symbology) {
    case 100:
      ar.int32(code.pdf417.errorLevel);
      ar.int32(code.pdf417.rows);
      ar.int32(code.pdf417.columns);
      ar.int32(code.pdf417.aspect);
      ar.boolean(code.pdf417.truncated);
      break;
    case 101:
    case 110:
      ar.int32(code.qr.errorLevel);
      ar.int32(code.qr.version);
      ar.int32(code.qr.startMode);
      if (ar.reading() && code.qr.startMode <= 1) code.qr.startMode = kQrStartModeAuto;
      ar.int32(code.qr.mask);
      ar.int32(code.qr.utf8);
      ar.int32(code.qr.contentFormat);
      break;
    case 102:
    case 111:
      ar.int32(code.dataMatrix.size);
      ar.int32(code.dataMatrix.charset);
      ar.int32(code.dataMatrix.utf8);
      break;
    case 103:
      for (std::string* text :
           {&code.maxiCode.postalCode, &code.maxiCode.country, &code.maxiCode.serviceClass,
            &code.maxiCode.mode, &code.maxiCode.message1, &code.maxiCode.message2, &code.maxiCode.message3}) {
        ar.text(*text);
      }
      ar.boolean(code.maxiCode.fixedSize);
      break;
    case 104:
      ar.int32(code.microPdf417.request.columns);
      ar.int32(code.microPdf417.request.rows);
      ar.int32(code.microPdf417.aspect);
      break;
    case 106:
      ar.int32(code.aztec.gs1);
      ar.int32(code.aztec.size);
      ar.int32(code.aztec.errorLevel);
      ar.int32(code.aztec.utf8);
      break;
    default:
      break;
  }
}

void transferContent(Archive& ar, Code2DSettings& code) {
  switch (static_cast<Code2DContentMode>(code.contentMode)) {
    case Code2DContentMode::SourceField:
      transfer(ar, code.source, NestedForm::Long);
      break;
    case Code2DContentMode::Serial:
      transfer(ar, code.serial, NestedForm::Long);
      break;
    case Code2DContentMode::InputAtPrint:
      transfer(ar, code.inputPrompt);
      break;
    case Code2DContentMode::Combined:
      transfer(ar, code.combinedElements);
      break;
    default:
      break;
  }
}

void transferHumanReadable(Archive& ar, Code2DTextSettings& text) {
  ar.boolean(text.show);
  if (text.show == 0) return;
  ar.int32(text.colour);
  ar.int32(text.background);
  transfer(ar, text.font, FontForm::FaceFirstNoAngle);
  ar.int32(text.position);
  ar.int32(text.alignment);
  ar.float32(text.horizontalOffset);
  ar.float32(text.verticalOffset);
  ar.int32(text.lineBreakMode);
  ar.text(text.customBreak);
  ar.float32(text.lineSpacing);
}

}  // namespace

void transfer(Archive& ar, Code2DSettings& code) {
  ar.int32(code.symbology);
  ar.text(code.data);
  ar.int32(code.rotation);
  ar.int32(code.moduleColour);
  ar.int32(code.backgroundColour);
  ar.float32(code.moduleSize);
  transferOptions(ar, code);
  ar.int32(code.contentMode);
  // Only combined content keeps a combined list.
  if (ar.reading()) code.combinedElements.clear();
  transferContent(ar, code);
  transferSwitchedPair(ar, code.affixOn, code.prefix, code.suffix);
  ar.int32(code.extraOption);
  transfer(ar, code.multiColour, kDefaultCodePatternStyle);
  transferHumanReadable(ar, code.textSettings);
  transfer(ar, code.processing);
  ar.text(code.gs1Layout);
}

}  // namespace qb::file

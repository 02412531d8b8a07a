// Block of the two-dimensional code object.
#include <initializer_list>

#include "barcode/twod/two_d_symbologies.h"
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

// QR start modes below "Auto" are not valid: readers take them as automatic.
constexpr std::int32_t kQrStartModeAuto = 9;
// Files before 8.9 numbered the symbologies from 50.
constexpr std::int32_t kEarlySymbologyShift = 50;

// Before version 3.5 the module size lies inside the option block, and only the PDF417 and QR
// cases ask for it. A null pointer moves no bytes even for such a file.
void transferEarlyModuleSize(Archive& ar, float* moduleSize) {
  if (moduleSize && ar.olderThan(3.5f)) ar.float32(*moduleSize);
}

// Encoder results follow the options they came from: the module matrix,
// then its size.
void transferResults(Archive& ar, EncoderResults results, std::string& matrix,
                     std::initializer_list<std::int32_t*> sizes) {
  // With Omitted neither the matrix nor a size touches the stream, so a block has to be read with
  // the same choice it was written with.
  if (results == EncoderResults::Omitted) return;
  ar.bytes(matrix);
  for (std::int32_t* size : sizes) ar.int32(*size);
}

}  // namespace

// The returned record refers to the option members of `code` rather than holding copies:
// transferSymbolOptions assigns through it although it is const. It must not outlive `code`.
SymbolOptionRecords currentOptions(Code2DSettings& code) {
  return {code.pdf417, code.qr, code.dataMatrix, code.maxiCode, code.microPdf417, code.aztec};
}

// The order of the calls in each case is the stored layout for reading and writing alike, so
// moving one shifts every value after it. The symbology has to be final before this runs, since it
// alone decides which record is used; the other records stay as they are.
void transferSymbolOptions(Archive& ar, barcode::Symbology symbology, const SymbolOptionRecords& records,
                           EncoderResults results, float* earlyModuleSize) {
  switch (symbology) {
    case barcode::Symbology::Pdf417:
      ar.int32(records.pdf417.errorLevel);
      ar.int32(records.pdf417.rows);
      ar.int32(records.pdf417.columns);
      transferEarlyModuleSize(ar, earlyModuleSize);
      ar.int32(records.pdf417.aspect);
      if (ar.hasVersion(3.5f)) ar.boolean(records.pdf417.truncated);
      break;
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      ar.int32(records.qr.errorLevel);
      ar.int32(records.qr.version);
      ar.int32(records.qr.startMode);
      // In repair a start mode of 1 or less becomes 9 once it has passed through the archive,
      // while 2 and above stay as stored.
      if (ar.repairing() && records.qr.startMode <= 1) records.qr.startMode = kQrStartModeAuto;
      ar.int32(records.qr.mask);
      transferEarlyModuleSize(ar, earlyModuleSize);
      if (ar.hasVersion(6.9f)) {
        ar.int32(records.qr.utf8);
        ar.int32(records.qr.contentFormat);
      }
      transferResults(ar, results, records.qr.matrix, {&records.qr.matrixSize});
      break;
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::Gs1DataMatrix:
      ar.int32(records.dataMatrix.size);
      ar.int32(records.dataMatrix.charset);
      if (ar.hasVersion(9.0f)) ar.int32(records.dataMatrix.utf8);
      // The width precedes the row count; QR and Aztec store a single size here.
      transferResults(ar, results, records.dataMatrix.matrix,
                      {&records.dataMatrix.matrixWidth, &records.dataMatrix.matrixRows});
      break;
    case barcode::Symbology::MaxiCode:
      // The seven texts are stored in the order of this list.
      for (std::string* text :
           {&records.maxiCode.postalCode, &records.maxiCode.country, &records.maxiCode.serviceClass,
            &records.maxiCode.mode, &records.maxiCode.message1, &records.maxiCode.message2,
            &records.maxiCode.message3}) {
        ar.text(*text);
      }
      ar.boolean(records.maxiCode.fixedSize);
      break;
    case barcode::Symbology::MicroPdf417:
      // Columns come before rows here, the reverse of the PDF417 case.
      ar.int32(records.microPdf417.request.columns);
      ar.int32(records.microPdf417.request.rows);
      ar.int32(records.microPdf417.aspect);
      break;
    case barcode::Symbology::Aztec:
      ar.int32(records.aztec.gs1);
      ar.int32(records.aztec.size);
      ar.int32(records.aztec.errorLevel);
      ar.int32(records.aztec.utf8);
      transferResults(ar, results, records.aztec.matrix, {&records.aztec.matrixSize});
      break;
    // An unlisted symbology moves no bytes, so the content mode follows the head directly.
    default:
      break;
  }
}

namespace {

// Only the block of the current mode is in the stream, so contentMode must have been transferred
// before. A mode outside the four cases has no block.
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
  if (!ar.hasVersion(8.38f)) return;
  ar.boolean(text.show);
  // A hidden text stores the switch alone. The fields below are then absent from the stream and
  // keep the values they had.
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

void transferCode2DHead(Archive& ar, Code2DSettings& code) {
  transferSymbology(ar, code.symbology);
  // The shift, from 3 to 53 for instance, has to come before transferSymbolOptions switches on the
  // symbology.
  if (ar.olderThan(8.9f))
    code.symbology = barcode::symbologyOfCode(barcode::storedCode(code.symbology) + kEarlySymbologyShift);
  ar.text(code.data);
  ar.measure(code.rotation);
  ar.int32(code.moduleColour);
  ar.int32(code.backgroundColour);
  // From 3.5 on the size is stored here for every symbology instead of in the option block.
  if (ar.hasVersion(3.5f)) ar.float32(code.moduleSize);
}

void transferCode2DContent(Archive& ar, Code2DSettings& code) {
  ar.int32(code.contentMode);
  // Only combined content keeps a combined list.
  if (ar.reading()) code.combinedElements.clear();
  transferContent(ar, code);
}

// Each gated part is present from its own version on. A file of version 8.4 holds the affixes, the
// extra option, the colours and the readable text, but neither the processing (8.5) nor the GS1
// layout (9.0).
void transferCode2DTail(Archive& ar, Code2DSettings& code) {
  if (ar.hasVersion(3.5f)) transferSwitchedPair(ar, code.affixOn, code.prefix, code.suffix);
  if (ar.hasVersion(6.5f)) ar.int32(code.extraOption);
  transfer(ar, code.multiColour, kDefaultCodePatternStyle);
  transferHumanReadable(ar, code.textSettings);
  if (ar.hasVersion(8.5f)) transfer(ar, code.processing);
  if (ar.hasVersion(9.0f)) ar.text(code.gs1Layout);
}

// A label file keeps no encoder results and nothing of the last drawing.
void transfer(Archive& ar, Code2DSettings& code) {
  transferCode2DHead(ar, code);
  // Passing the address of moduleSize lets a file before 3.5 fill the same field that the head
  // fills for later ones.
  transferSymbolOptions(ar, code.symbology, currentOptions(code), EncoderResults::Omitted, &code.moduleSize);
  transferCode2DContent(ar, code);
  transferCode2DTail(ar, code);
}

}  // namespace qb::file

// Blocks of the paragraph and the text object.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr std::int32_t mode(ParagraphContentMode m) { return static_cast<std::int32_t>(m); }

void transferParagraphContent(Archive& ar, ParagraphSettings& paragraph) {
  if (paragraph.contentMode == mode(ParagraphContentMode::SourceField)) {
    transfer(ar, paragraph.source, NestedForm::Short);
  } else if (paragraph.contentMode == mode(ParagraphContentMode::InputAtPrint)) {
    transfer(ar, paragraph.inputPrompt);
  }
}

void transferTextContent(Archive& ar, TextSettings& text) {
  switch (static_cast<TextContentMode>(text.contentMode)) {
    case TextContentMode::SourceField:
      transfer(ar, text.source, NestedForm::Short);
      break;
    case TextContentMode::Serial:
      transfer(ar, text.serial, NestedForm::Short);
      break;
    case TextContentMode::Date:
      transfer(ar, text.date);
      break;
    case TextContentMode::Time:
      transfer(ar, text.time);
      break;
    case TextContentMode::InputAtPrint:
      transfer(ar, text.inputPrompt);
      break;
    case TextContentMode::Combined:
      transfer(ar, text.combinedElements);
      break;
    default:
      break;
  }
}

void transferFaceStyle(Archive& ar, FontFaceDetails& details) {
  ar.byte(details.charSet);
  ar.byte(details.outPrecision);
  ar.byte(details.clipPrecision);
  ar.byte(details.quality);
  ar.byte(details.pitchAndFamily);
}

// The face-name buffer is stored with its 33 bytes or not at all; a reader
// takes any other count as "no buffer" and reads no bytes.
void transferFaceBuffer(Archive& ar, TextSettings& text) {
  FontFaceDetails& details = text.faceDetails;
  std::int32_t length = details.faceName.empty() ? 0 : static_cast<std::int32_t>(kFaceNameBufferSize);
  if (ar.writing() && length != 0) details.faceName.resize(kFaceNameBufferSize, '\0');
  ar.int32(length);
  if (length == static_cast<std::int32_t>(kFaceNameBufferSize)) {
    for (char& c : details.faceName) {
      auto b = static_cast<std::uint8_t>(c);
      ar.byte(b);
      c = static_cast<char>(b);
    }
  } else if (ar.reading() && ar.context().findInstalledFont) {
    if (const auto installed = ar.context().findInstalledFont(text.font.face)) details = *installed;
  }
}

}  // namespace

void transfer(Archive& ar, ParagraphSettings& paragraph) {
  ar.array(paragraph.lines, kMinTextBytes, [&](std::string& line) { ar.text(line); });
  ar.text(paragraph.text);
  ar.int32(paragraph.alignment);
  ar.int32(paragraph.textColour);
  ar.int32(paragraph.backgroundColour);
  transfer(ar, paragraph.font, FontForm::AngleFirst);
  ar.int32(paragraph.contentMode);
  transferParagraphContent(ar, paragraph);
  transfer(ar, paragraph.processing);
  ar.boolean(paragraph.rightToLeft);
  transferSwitchedPair(ar, paragraph.groupingOn, paragraph.groupSeparator, paragraph.groupRule);
}

void transferText(Archive& ar, TextSettings& text, FaceBufferTransfer faceBuffer) {
  ar.text(text.text);
  transferSwitchedPair(ar, text.affixOn, text.prefix, text.suffix);
  ar.float32(text.letterSpacing);
  ar.int32(text.characterWidth);
  ar.float32(text.extraSpacing);
  transfer(ar, text.font, FontForm::FaceFirst);
  ar.float32(text.fontSize);
  ar.int32(text.lineHeight);
  ar.int32(text.textColour);
  ar.int32(text.backgroundColour);
  ar.int32(text.rotation);
  ar.int32(text.contentMode);
  // Only combined content keeps a combined list.
  if (ar.reading()) text.combinedElements.clear();
  transferTextContent(ar, text);
  transfer(ar, text.processing);
  ar.boolean(text.rightToLeft);
  transferFaceStyle(ar, text.faceDetails);
  faceBuffer(ar, text);
  ar.boolean(text.printAsPicture);
  ar.int32(text.printAlignment);
  ar.float32(text.areaWidth);
  ar.int32(text.widthLock);
  ar.int32(text.areaWidthSet);
  transferSwitchedPair(ar, text.groupingOn, text.groupSeparator, text.groupRule);
  transfer(ar, text.multiColour, kAllCharactersRange);
}

void transfer(Archive& ar, TextSettings& text) { transferText(ar, text, transferFaceBuffer); }

}  // namespace qb::file

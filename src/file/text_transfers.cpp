// Blocks of the paragraph and the text object.
#include "file/legacy_measures.h"
#include "file/record_transfers.h"
#include "platform/numbers.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr std::int32_t mode(ParagraphContentMode m) { return static_cast<std::int32_t>(m); }

// Date styles from 36 on were renumbered by three in version 8.
constexpr std::int32_t kFirstShiftedDateStyle = 36;
constexpr std::int32_t kDateStyleShift = 3;

// Files before 1.5 held a data-source flag where the content mode stands.
void transferContentMode(Archive& ar, std::int32_t& contentMode, std::int32_t sourceMode) {
  if (ar.hasVersion(1.5f)) return ar.int32(contentMode);
  std::int32_t bound = 0;
  ar.boolean(bound);
  contentMode = bound != 0 ? sourceMode : 0;
}

// Files from 1.5 to before 8 kept the grouping inside the data-source and
// serial branches; later files keep it after the block's options.
template <typename Settings>
void transferGroupingInBranch(Archive& ar, Settings& s) {
  if (ar.inVersions(1.5f, 8.0f)) transferSwitchedPair(ar, s.groupingOn, s.groupSeparator, s.groupRule);
}

template <typename Settings>
void transferGroupingAtEnd(Archive& ar, Settings& s) {
  if (ar.hasVersion(8.0f)) transferSwitchedPair(ar, s.groupingOn, s.groupSeparator, s.groupRule);
}

void transferParagraphContent(Archive& ar, ParagraphSettings& paragraph) {
  if (paragraph.contentMode == mode(ParagraphContentMode::SourceField)) {
    transfer(ar, paragraph.source, NestedForm::Short);
    transferGroupingInBranch(ar, paragraph);
  } else if (paragraph.contentMode == mode(ParagraphContentMode::InputAtPrint)) {
    transfer(ar, paragraph.inputPrompt);
  }
}

void transferTextDate(Archive& ar, DateSettings& date) {
  ar.int32(date.style);
  if (ar.olderThan(8.0f) && date.style >= kFirstShiftedDateStyle) date.style += kDateStyleShift;
  if (ar.newerThan(5.0f)) ar.int32(date.dayOffset);
}

void transferTextTime(Archive& ar, TimeSettings& time) {
  ar.int32(time.style);
  if (ar.newerThan(5.0f)) ar.int32(time.minuteOffset);
}

void transferTextContent(Archive& ar, TextSettings& text) {
  switch (static_cast<TextContentMode>(text.contentMode)) {
    case TextContentMode::SourceField:
      transfer(ar, text.source, NestedForm::Short);
      transferGroupingInBranch(ar, text);
      break;
    case TextContentMode::Serial:
      transfer(ar, text.serial, NestedForm::Short, [&] { transferGroupingInBranch(ar, text); });
      break;
    case TextContentMode::Date:
      transferTextDate(ar, text.date);
      break;
    case TextContentMode::Time:
      transferTextTime(ar, text.time);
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

void takeInstalledFont(Archive& ar, TextSettings& text) {
  if (ar.reading() && ar.context().findInstalledFont) {
    if (const auto installed = ar.context().findInstalledFont(text.font.face)) text.faceDetails = *installed;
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
  } else {
    takeInstalledFont(ar, text);
  }
}

// A header file's details as its file keeps them: the buffer with whatever
// count it was stored, and in files before 3.01, which hold none, the
// details of an ordinary screen font with the face-name buffer left empty.
void readHeaderFaceDetails(Archive& ar, FontFaceDetails& details) {
  if (!ar.hasVersion(3.01f)) {
    details.charSet = 1;
    details.outPrecision = 3;
    details.clipPrecision = 2;
    details.quality = 1;
    details.pitchAndFamily = 2;
    return;
  }
  transferFaceStyle(ar, details);
  ar.bytes(details.faceName);
}

// Files before 3.01 hold no details: the installed font of the face gives
// them.
void transferFaceDetails(Archive& ar, TextSettings& text, FaceBufferTransfer faceBuffer) {
  if (ar.reading() && ar.context().asHeaderFile) return readHeaderFaceDetails(ar, text.faceDetails);
  if (!ar.hasVersion(3.01f)) return takeInstalledFont(ar, text);
  transferFaceStyle(ar, text.faceDetails);
  faceBuffer(ar, text);
}

// Lengths that files before 8.39 stored as whole numbers, taken as they are.
constexpr float kFloatLengthsSince = 8.39f;

void transferWholeLength(Archive& ar, float& value) {
  std::int32_t stored = 0;
  ar.int32(stored);
  value = static_cast<float>(stored);
}

void transferExtraSpacing(Archive& ar, float& spacing) {
  if (ar.hasVersion(kFloatLengthsSince)) return ar.float32(spacing);
  if (ar.newerThan(1.2f)) transferWholeLength(ar, spacing);
}

void transferAreaWidth(Archive& ar, float& width) {
  if (ar.hasVersion(kFloatLengthsSince)) return ar.float32(width);
  if (ar.hasVersion(7.0f)) transferWholeLength(ar, width);
}

void transferAffixes(Archive& ar, TextSettings& text) {
  if (ar.hasVersion(8.0f)) return transferSwitchedPair(ar, text.affixOn, text.prefix, text.suffix);
  // Before 8 both texts were always there and no flag said whether to use them.
  ar.text(text.prefix);
  ar.text(text.suffix);
  text.affixOn = !text.prefix.empty() || !text.suffix.empty() ? 1 : 0;
}

void transferLetterSpacing(Archive& ar, TextSettings& text) {
  if (ar.hasVersion(kFloatLengthsSince)) return ar.float32(text.letterSpacing);
  std::int32_t pixels = 0;
  ar.int32(pixels);
  text.letterSpacing = pixelsToMillimetres(pixels);
}

void transferTextOptions(Archive& ar, TextSettings& text, FaceBufferTransfer faceBuffer) {
  transfer(ar, text.processing);
  if (ar.hasVersion(3.0f)) ar.boolean(text.rightToLeft);
  transferFaceDetails(ar, text, faceBuffer);
  if (ar.hasVersion(3.01f)) ar.boolean(text.printAsPicture);
  if (ar.hasVersion(7.0f)) ar.int32(text.printAlignment);
  transferAreaWidth(ar, text.areaWidth);
  if (ar.hasVersion(kFloatLengthsSince)) {
    ar.int32(text.widthLock);
    ar.int32(text.areaWidthSet);
  }
  transferGroupingAtEnd(ar, text);
  transfer(ar, text.multiColour, kAllCharactersRange);
}

}  // namespace

// Files before 3.6 measured in screen pixels and kept no fitted size or
// line height: both follow from the font and the object's box.
void completeEarlyTextMeasures(Archive& ar, LabelObject& object) {
  if (!ar.olderThan(3.6f)) return;
  TextSettings& text = object.text();
  text.fontSize = static_cast<float>(text.font.size);
  text.characterWidth = pixelsToCanvasUnits(text.characterWidth);
  const DocPoint& a = object.points[0];
  const DocPoint& b = object.points[1];
  const bool upright = text.rotation == 0 || text.rotation == 180;
  text.lineHeight =
      platform::truncToInt(upright ? static_cast<double>(b.y) - a.y : static_cast<double>(b.x) - a.x);
}

void transfer(Archive& ar, ParagraphSettings& paragraph) {
  ar.array(paragraph.lines, kMinTextBytes, [&](std::string& line) { ar.text(line); });
  ar.text(paragraph.text);
  ar.int32(paragraph.alignment);
  ar.int32(paragraph.textColour);
  ar.int32(paragraph.backgroundColour);
  transfer(ar, paragraph.font, FontForm::AngleFirst);
  transferContentMode(ar, paragraph.contentMode, mode(ParagraphContentMode::SourceField));
  transferParagraphContent(ar, paragraph);
  transfer(ar, paragraph.processing);
  if (ar.hasVersion(3.0f)) ar.boolean(paragraph.rightToLeft);
  transferGroupingAtEnd(ar, paragraph);
}

void transferText(Archive& ar, TextSettings& text, FaceBufferTransfer faceBuffer) {
  ar.text(text.text);
  transferAffixes(ar, text);
  transferLetterSpacing(ar, text);
  ar.int32(text.characterWidth);
  transferExtraSpacing(ar, text.extraSpacing);
  transfer(ar, text.font, FontForm::FaceFirst);
  if (ar.hasVersion(3.6f)) ar.float32(text.fontSize);
  if (ar.hasVersion(3.6f)) ar.int32(text.lineHeight);
  ar.int32(text.textColour);
  ar.int32(text.backgroundColour);
  ar.measure(text.rotation);
  ar.int32(text.contentMode);
  // Only combined content keeps a combined list.
  if (ar.reading()) text.combinedElements.clear();
  transferTextContent(ar, text);
  transferTextOptions(ar, text, faceBuffer);
}

void transfer(Archive& ar, TextSettings& text) { transferText(ar, text, transferFaceBuffer); }

}  // namespace qb::file

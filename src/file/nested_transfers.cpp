// Records nested in object blocks and in the label settings.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

void styleFlags(Archive& ar, FontSpec& font) {
  ar.boolean(font.bold);
  ar.boolean(font.italic);
  ar.boolean(font.underline);
  ar.boolean(font.strikeOut);
}

// Paragraph and barcode fonts gained the strike-out flag after 8.3.
void angleFirstStyleFlags(Archive& ar, FontSpec& font) {
  ar.boolean(font.bold);
  ar.boolean(font.italic);
  ar.boolean(font.underline);
  if (ar.newerThan(8.3f)) ar.boolean(font.strikeOut);
}

void faceFirst(Archive& ar, FontSpec& font) {
  ar.text(font.face);
  ar.measure(font.size);
  styleFlags(ar, font);
}

// The flag goes first because a reader decides by the value it has just read. Unless it is 1 the
// texts take no part, and a reader leaves them as they were.
void reservedGroup(Archive& ar, std::int32_t& on, std::string& first, std::string& second) {
  ar.boolean(on);
  if (on == 1) {
    ar.text(first);
    ar.text(second);
  }
}

}  // namespace

// One sequence of calls serves both reading and writing, so the order in each case is the file
// layout itself. Moving a call would make existing files read wrongly.
void transfer(Archive& ar, FontSpec& font, FontForm form) {
  switch (form) {
    case FontForm::AngleFirst:
      ar.measure(font.escapement);
      angleFirstStyleFlags(ar, font);
      ar.measure(font.size);
      ar.text(font.face);
      break;
    case FontForm::FaceFirst:
      faceFirst(ar, font);
      ar.measure(font.escapement);
      break;
    case FontForm::NoAngle:
      styleFlags(ar, font);
      ar.measure(font.size);
      ar.text(font.face);
      break;
    case FontForm::FaceFirstNoAngle:
      faceFirst(ar, font);
      break;
  }
}

void transfer(Archive& ar, SourceBinding& binding, NestedForm form) {
  ar.text(binding.sourceName);
  // The name must be transferred before this call, so that a reader passes on the name from the
  // file.
  ar.rebuildName(ObjectType::DataSource, binding.sourceName);
  ar.text(binding.fieldName);
  ar.int32(binding.fieldNumber);
  // The short form has no reserved group at any version; the long form has it only from 1.5.
  if (form == NestedForm::Long && ar.hasVersion(1.5f))
    reservedGroup(ar, binding.reservedOn, binding.reservedText1, binding.reservedText2);
}

void transfer(Archive& ar, InputPromptSettings& prompt) {
  ar.text(prompt.prompt);
  ar.int32(prompt.maxLength);
}

void transfer(Archive& ar, SerialSettings& serial, NestedForm form, const std::function<void()>& afterStep) {
  ar.int32(serial.style);
  ar.int32(serial.decrement);
  ar.int32(serial.step);
  if (form == NestedForm::Long)
    reservedGroup(ar, serial.reservedOn, serial.reservedText1, serial.reservedText2);
  // Calling an empty std::function would throw, so the default argument is tested first. The
  // position matters, because the callback may transfer fields of its own between the step and the
  // threshold.
  if (afterStep) afterStep();
  if (ar.hasVersion(5.0f)) {
    ar.boolean(serial.thresholdOn);
    ar.int32(serial.threshold);
  }
  // Fields a file is too old to hold are not touched, so a reader keeps the values the record came
  // in with.
  if (ar.hasVersion(6.9f)) ar.boolean(serial.updateAfterPrint);
  if (ar.hasVersion(7.0f)) ar.text(serial.alphabet);
}

void transfer(Archive& ar, DateSettings& date) {
  ar.int32(date.style);
  ar.int32(date.dayOffset);
}

void transfer(Archive& ar, TimeSettings& time) {
  ar.int32(time.style);
  ar.int32(time.minuteOffset);
}

void transfer(Archive& ar, DataProcessingRule& rule) {
  // Before 2.5 the rule takes no bytes at all, and before 8.5 it ends after lengthOrStyle.
  if (!ar.hasVersion(2.5f)) return;
  ar.int32(rule.mode);
  ar.int32(rule.decimals);
  ar.boolean(rule.thousandsSeparator);
  ar.boolean(rule.roundHalfUp);
  ar.int32(rule.lengthOrStyle);
  if (!ar.hasVersion(8.5f)) return;
  ar.int32(rule.middleLength);
  ar.text(rule.findText);
  ar.text(rule.replaceText);
}

void transferSymbology(Archive& ar, barcode::Symbology& symbology) {
  // A writer sends this code. A reader has it overwritten by the next call and takes the symbology
  // from the new value.
  std::int32_t code = barcode::storedCode(symbology);
  ar.int32(code);
  symbology = barcode::symbologyOfCode(code);
}

void transferSwitchedPair(Archive& ar, std::int32_t& on, std::string& first, std::string& second) {
  reservedGroup(ar, on, first, second);
}

// A reader assigns offRange to a string when the record is off, so it must not be null. For files
// before 8 nothing here sets the enabled flag, so the record must come in with 0.
void transfer(Archive& ar, MultiColourSettings& colours, const char* offRange) {
  // Files before 8 knew no multicolour: such a record reads as one stored off.
  if (ar.hasVersion(8.0f)) ar.boolean(colours.enabled);
  if (colours.enabled != 0) {
    ar.array(colours.colours, kMinIntBytes, [&](std::int32_t& colour) { ar.int32(colour); });
    ar.int32(colours.order);
    ar.text(colours.range);
  } else if (ar.reading()) {
    // A record stored off keeps no colours, order or range.
    colours.colours.clear();
    colours.order = 0;
    colours.range = offRange;
  }
}

namespace {

// The threshold, update flag and alphabet are stored without a version test here, unlike in
// SerialSettings, so the two layouts can't share one function.
void transferSerialElement(Archive& ar, CombinedSerial& serial) {
  ar.text(serial.startText);
  ar.int32(serial.style);
  ar.int32(serial.decrement);
  ar.int32(serial.step);
  ar.boolean(serial.thresholdOn);
  ar.int32(serial.threshold);
  ar.boolean(serial.updateAfterPrint);
  ar.text(serial.alphabet);
  if (ar.hasVersion(8.9f)) ar.boolean(serial.internalSerial);
}

void transferSourceElement(Archive& ar, CombinedSourceField& source) {
  ar.text(source.sourceName);
  ar.rebuildName(ObjectType::DataSource, source.sourceName);
  ar.text(source.fieldName);
  ar.int32(source.fieldNumber);
  if (!ar.hasVersion(8.9f)) return;
  ar.boolean(source.asSerialStart);
  if (ar.hasVersion(9.0f)) ar.boolean(source.allowEmpty);
  // The conversion is present only when the flag just transferred is set. The processing rule
  // after it depends on the version alone.
  if (source.asSerialStart != 0) {
    ar.int32(source.conversion.style);
    ar.int32(source.conversion.decrement);
    ar.int32(source.conversion.step);
    ar.text(source.conversion.alphabet);
  }
  if (ar.hasVersion(9.0f)) transfer(ar, source.processing);
}

}  // namespace

// Every part is stored whatever the kind. The oldest form adds up to the 21 values behind
// kMinCombinedElementBytes: 4 up to the fixed text, 8 serial, 3 source, 2 date, 2 time and 2 at
// the end. A change to the unconditional fields must keep that minimum true.
void transfer(Archive& ar, CombinedElement& element) {
  ar.int32(element.kind);
  ar.int32(element.objectIndex);
  ar.text(element.objectName);
  ar.text(element.fixedText);
  transferSerialElement(ar, element.serial);
  transferSourceElement(ar, element.source);
  transfer(ar, element.date);
  transfer(ar, element.time);
  ar.int32(element.checkMethod);
  ar.int32(element.controlSymbol);
  // The alias needs both conditions, so a 9.0 file without the build stamp ends its element at the
  // control symbol.
  if (ar.hasVersion(9.0f) && ar.hasBuildStamp(kBuildStamp)) ar.text(element.alias);
}

void transfer(Archive& ar, CombinedElementList& elements) {
  ar.array(elements, kMinCombinedElementBytes, [&](CombinedElement& element) { transfer(ar, element); });
}

}  // namespace qb::file

/*
 * Works out what the objects of one label show. computeObjectTexts() filters the objects, computes
 * the plain ones through objectContent() and leaves combined ones for later passes, since they may
 * read the others' texts. For texts and two-dimensional codes a mode function first gives the raw
 * value, then settledValue() applies processing and affixes; linear barcodes go to
 * linearBarcodeContent(). Each result is a text, a skip (the object is left out) or a stop (the
 * job ends with a reason), and the last two pass through unchanged. Serials share the run state,
 * so objects are computed in list order.
 */
#include "data/label_content.h"

#include <optional>

#include "data/combined_data.h"
#include "data/content_limit.h"
#include "data/design_time.h"
#include "data/label_content_passes.h"
#include "data/object_content.h"
#include "data/object_serial.h"
#include "document/content_modes.h"
#include "document/object_names.h"
#include "platform/clock.h"
#include "text/data_processing.h"
#include "text/date_time_format.h"

namespace qb::data {

using document::LabelObject;
using document::ObjectType;

namespace {

// The object's value processed and with its affixes; a processed text past
// the run's bound stops the job with the object's name.
ContentValue processedWithAffixes(const document::LabelDocument& doc, int i, const std::string& value,
                                  const LabelContext& context, bool on, const std::string& prefix,
                                  const std::string& suffix) {
  // The limit is applied to the processed text before the affixes are added, so they do not count
  // towards it: with a limit of 10, a 10-byte text and a 2-byte prefix give 12 bytes.
  std::optional<std::string> text = processObjectText(doc, i, value, context.contentLimit);
  if (!text) return ContentValue::stop(contentRefusalText(doc, i, context.contentLimit));
  return ContentValue::of(on ? prefix + *text + suffix : std::move(*text));
}

// The modes text and two-dimensional objects share. A data source field:
// the canvas shows the design row's value (or the name, for texts), or the
// typed value where it has none.
ContentValue sourceFieldValue(const document::LabelDocument& doc, int i,
                              const document::SourceBinding& source, const std::string& typed, bool asText,
                              const LabelContext& context) {
  if (context.design)
    return ContentValue::of(designFieldValue(doc, source, *context.design, asText).value_or(typed));
  return fieldValue(context, i);
}

// A serial number: the canvas shows the typed value and counts nothing; a
// counter that ran out leaves the object out of the label.
ContentValue serialModeValue(document::SerialSettings& serial, const std::string& typed, LabelRunState& run,
                             const LabelContext& context) {
  // This return must stay ahead of objectSerialText(), which works on the run state and the
  // serial's settings; a canvas redraw must change neither.
  if (context.design) return ContentValue::of(typed);
  std::string r = objectSerialText(serial, run, context.copyNumber);
  // The counter's end mark is turned into a skip here, before processing and affixes, or it would
  // be printed as if it were a serial number.
  if (ranOut(r)) return ContentValue::skip();
  return ContentValue::of(std::move(r));
}

// The value asked for when the print starts; elsewhere the typed one.
ContentValue inputAtPrintValue(const std::string& answered, const std::string& typed,
                               const LabelContext& context) {
  // Only the printer gets the answer; a bitmap, like the preview, shows the stored text.
  return ContentValue::of(context.device == OutputDevice::Printer ? answered : typed);
}

// What a mode gave, processed and with its affixes; a skip or a stop is the
// object's content as it stands.
ContentValue settledValue(const document::LabelDocument& doc, int i, const ContentValue& value,
                          const LabelContext& context, bool affixOn, const std::string& prefix,
                          const std::string& suffix) {
  // Without this return, a skipped object with a prefix would come out as the prefix alone instead
  // of being left out.
  if (value.kind != ContentKind::Text) return value;
  return processedWithAffixes(doc, i, value.text, context, affixOn, prefix, suffix);
}

// Gives the raw value for the text's content mode; t is changeable because a serial may update its
// restart base. Dates and times have no design-time case, so the canvas shows them from the
// context's clock too. A mode not listed falls back to the stored text.
ContentValue textModeValue(const document::LabelDocument& doc, int i, document::TextSettings& t,
                           LabelRunState& run, const LabelContext& context) {
  using Mode = document::TextContentMode;
  switch (static_cast<Mode>(t.contentMode)) {
    case Mode::SourceField:
      return sourceFieldValue(doc, i, t.source, t.text, true, context);
    case Mode::Serial:
      return serialModeValue(t.serial, t.text, run, context);
    case Mode::Date:
      return ContentValue::of(
          text::formatDateWithOffset(t.date.style, t.date.dayOffset, contextNow(context)));
    case Mode::Time:
      return ContentValue::of(
          text::formatTimeWithOffset(t.time.style, t.time.minuteOffset, contextNow(context)));
    case Mode::InputAtPrint:
      return inputAtPrintValue(t.inputPrompt.typedValue, t.text, context);
    default:
      return ContentValue::of(t.text);
  }
}

ContentValue textObjectContent(document::LabelDocument& doc, int i, LabelRunState& run,
                               const LabelContext& context) {
  document::TextSettings& t = doc.objectList[i - 1].object.text();
  return settledValue(doc, i, textModeValue(doc, i, t, run, context), context, t.affixOn != 0, t.prefix,
                      t.suffix);
}

// Works as textModeValue() does, but has no date or time mode, so such a value would show the
// stored data. The false passed for a source field marks it as no text: a field name shown on the
// canvas is for texts only, not for a code to encode.
ContentValue code2dModeValue(const document::LabelDocument& doc, int i, document::Code2DSettings& c,
                             LabelRunState& run, const LabelContext& context) {
  using Mode = document::Code2DContentMode;
  switch (static_cast<Mode>(c.contentMode)) {
    case Mode::SourceField:
      return sourceFieldValue(doc, i, c.source, c.data, false, context);
    case Mode::Serial:
      return serialModeValue(c.serial, c.data, run, context);
    case Mode::InputAtPrint:
      return inputAtPrintValue(c.inputPrompt.typedValue, c.data, context);
    default:
      return ContentValue::of(c.data);
  }
}

ContentValue code2dContent(document::LabelDocument& doc, int i, LabelRunState& run,
                           const LabelContext& context) {
  document::Code2DSettings& c = doc.objectList[i - 1].object.code2d();
  // Affixes are added here only when affixOn is exactly 1, while a text object takes any value but
  // 0.
  return settledValue(doc, i, code2dModeValue(doc, i, c, run, context), context, c.affixOn == 1, c.prefix,
                      c.suffix);
}

}  // namespace

text::Moment contextNow(const LabelContext& context) {
  if (context.now) return context.now();
  // Date and time are split from a single reading. Two readings around midnight could pair the old
  // day with 00:00 and be a whole day off.
  const QDateTime now = platform::activeClock().now();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

const BarcodeRules& rulesOf(const LabelContext& context) {
  return context.barcode ? *context.barcode : defaultBarcodeRules();
}

// Reads the object's field from the row. A stop is returned first so that its reason reaches the
// caller. An empty field becomes a skip, which settledValue() leaves alone, so an object with an
// empty field is left out rather than printed as bare affixes.
ContentValue fieldValue(const LabelContext& context, int index) {
  ContentValue v = context.row ? context.row->objectValue(index) : ContentValue();
  if (v.isStop()) return v;
  if (v.isSkipOrEmpty()) return ContentValue::skip();
  return v;
}

// Decides by the order of its tests. The start of the header file's objects is tested before the
// hidden flags, so the pass ends there even if that first object is hidden. A headerObjectStart of
// 0 matches no object, as numbering starts at 1.
ObjectFilter filterObject(const document::LabelDocument& doc, int i, const LabelContext& context) {
  // The canvas shows every object but the hidden ones.
  if (context.design) return doc.objectList[i - 1].hidden == 1 ? ObjectFilter::Skip : ObjectFilter::Take;
  const document::LabelSettings& settings = doc.labelSettings;
  const bool headerOn = settings.printHeader == 1;
  if (headerOn && settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::File) &&
      i == context.headerObjectStart)
    return ObjectFilter::EndPass;
  const document::LayerEntry& entry = doc.objectList[i - 1];
  if (entry.hidden == 1 || entry.nonPrinting == 1) return ObjectFilter::Skip;
  // The graphic is matched by display name and left out of the label's own pass; with headerPass
  // set it is taken like other objects.
  if (headerOn && !context.headerPass &&
      settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::Graphic) &&
      settings.header.graphicName == document::objectDisplayName(entry))
    return ObjectFilter::Skip;
  return ObjectFilter::Take;
}

std::optional<std::string> processObjectText(const document::LabelDocument& doc, int i,
                                             std::string_view value, std::size_t limit) {
  // An index outside the list gives the value back unchanged, and the limit is not applied to it;
  // the same holds for object types without processing at the end.
  if (i < 1 || i > static_cast<int>(doc.objectList.size())) return std::string(value);
  const LabelObject& o = doc.objectList[i - 1].object;
  if (isObjectType(o, ObjectType::Paragraph))
    return text::processText(value, o.paragraph().processing, limit);
  if (isObjectType(o, ObjectType::Text)) return text::processText(value, o.text().processing, limit);
  if (isObjectType(o, ObjectType::Barcode)) return text::processText(value, o.barcode().processing, limit);
  if (isObjectType(o, ObjectType::Code2D)) return text::processText(value, o.code2d().processing, limit);
  return std::string(value);
}

std::string applyObjectDataProcessing(const document::LabelDocument& doc, int i, std::string_view value) {
  // A refused text and one processed to nothing both come back empty; a caller that must tell them
  // apart needs processObjectText().
  return processObjectText(doc, i, value, text::kDefaultContentLimit).value_or(std::string());
}

// Chooses the computation by object type, without checking the index or filtering: i must be from
// 1 to the size of the list. Combined objects are to be sorted out by the caller beforehand.
ContentValue objectContent(document::LabelDocument& doc, int i, LabelRunState& run,
                           const LabelContext& context) {
  const LabelObject& o = doc.objectList[i - 1].object;
  if (isObjectType(o, ObjectType::Text)) return textObjectContent(doc, i, run, context);
  if (isObjectType(o, ObjectType::Code2D)) return code2dContent(doc, i, run, context);
  if (isObjectType(o, ObjectType::Barcode)) return linearBarcodeContent(doc, i, run, context);
  return {};
}

// Unlike computeObjectTexts(), this does not call filterObject(), so a hidden or non-printing
// object gets its text here too.
ContentValue computeObjectText(document::LabelDocument& doc, int i, LabelRunState& run,
                               const LabelContext& context) {
  if (i < 1 || i > static_cast<int>(doc.objectList.size())) return {};
  if (isCombinedObject(doc.objectList[i - 1].object)) return {};
  return objectContent(doc, i, run, context);
}

// Fills the list in up to three passes: plain objects, combined objects that refer to no other,
// then those that do. If object 1 combines object 2, object 2 is combined from its own data and
// object 3 is a plain text, they are computed in the order 3, 2, 1. Entries of skipped objects,
// and those from the end of the pass on, stay empty. A stop does not break off the loop: it is
// kept in its entry for the caller to find.
LabelTexts computeObjectTexts(document::LabelDocument& doc, LabelRunState& run, const LabelContext& context) {
  const int count = static_cast<int>(doc.objectList.size());
  LabelTexts texts(count);
  bool anyCombined = false;
  for (int i = 1; i <= count; ++i) {
    ObjectFilter filter = filterObject(doc, i, context);
    if (filter == ObjectFilter::EndPass) break;
    if (filter == ObjectFilter::Skip) continue;
    if (isCombinedObject(doc.objectList[i - 1].object)) {
      anyCombined = true;
      continue;
    }
    texts[i - 1] = objectContent(doc, i, run, context);
  }
  if (!anyCombined) return texts;
  // Combined objects that refer to no other object first, so that those
  // that do read finished values.
  for (bool referring : {false, true}) {
    for (int i = 1; i <= count; ++i) {
      // The filter is asked again so that these passes leave out the same objects, and end at the
      // same place, as the first one.
      ObjectFilter filter = filterObject(doc, i, context);
      if (filter == ObjectFilter::EndPass) break;
      if (filter == ObjectFilter::Skip || combinesOtherObjects(doc, i) != referring) continue;
      // Plain objects also reach this point, as the test above only compares references; this
      // check keeps their finished texts from being evaluated again.
      if (isCombinedObject(doc.objectList[i - 1].object)) evaluateCombinedObject(doc, i, run, context, texts);
    }
  }
  return texts;
}

}  // namespace qb::data

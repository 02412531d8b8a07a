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
  std::optional<std::string> text = processObjectText(doc, i, value, context.contentLimit);
  if (!text) return ContentValue::stop(contentRefusalText(doc, i, context.contentLimit));
  return ContentValue::of(on ? prefix + *text + suffix : std::move(*text));
}

// The serial value of a text or two-dimensional object: a counter that ran
// out leaves the object out of the label.
std::optional<std::string> serialValue(document::SerialSettings& serial, LabelRunState& run,
                                       const LabelContext& context) {
  std::string r = objectSerialText(serial, run, context.copyNumber);
  if (ranOut(r)) return std::nullopt;
  return r;
}

ContentValue textObjectContent(document::LabelDocument& doc, int i, LabelRunState& run,
                               const LabelContext& context) {
  document::TextSettings& t = doc.objectList[i - 1].object.text();
  using Mode = document::TextContentMode;
  std::string value;
  switch (static_cast<Mode>(t.contentMode)) {
    case Mode::SourceField: {
      if (context.design) {
        value = designFieldValue(doc, t.source, *context.design, true).value_or(t.text);
        break;
      }
      ContentValue v = fieldValue(context, i);
      if (!v.drawn()) return v;
      value = v.text;
      break;
    }
    case Mode::Serial: {
      if (context.design) {
        value = t.text;
        break;
      }
      auto r = serialValue(t.serial, run, context);
      if (!r) return ContentValue::skip();
      value = *r;
      break;
    }
    case Mode::Date:
      value = text::formatDateWithOffset(t.date.style, t.date.dayOffset, contextNow(context));
      break;
    case Mode::Time:
      value = text::formatTimeWithOffset(t.time.style, t.time.minuteOffset, contextNow(context));
      break;
    case Mode::InputAtPrint:
      value = context.device == OutputDevice::Printer ? t.inputPrompt.typedValue : t.text;
      break;
    default:
      value = t.text;
      break;
  }
  return processedWithAffixes(doc, i, value, context, t.affixOn != 0, t.prefix, t.suffix);
}

ContentValue code2dContent(document::LabelDocument& doc, int i, LabelRunState& run,
                           const LabelContext& context) {
  document::Code2DSettings& c = doc.objectList[i - 1].object.code2d();
  using Mode = document::Code2DContentMode;
  std::string value;
  switch (static_cast<Mode>(c.contentMode)) {
    case Mode::SourceField: {
      if (context.design) {
        value = designFieldValue(doc, c.source, *context.design, false).value_or(c.data);
        break;
      }
      ContentValue v = fieldValue(context, i);
      if (!v.drawn()) return v;
      value = v.text;
      break;
    }
    case Mode::Serial: {
      if (context.design) {
        value = c.data;
        break;
      }
      auto r = serialValue(c.serial, run, context);
      if (!r) return ContentValue::skip();
      value = *r;
      break;
    }
    case Mode::InputAtPrint:
      value = context.device == OutputDevice::Printer ? c.inputPrompt.typedValue : c.data;
      break;
    default:
      value = c.data;
      break;
  }
  return processedWithAffixes(doc, i, value, context, c.affixOn == 1, c.prefix, c.suffix);
}

}  // namespace

text::Moment contextNow(const LabelContext& context) {
  if (context.now) return context.now();
  const QDateTime now = platform::activeClock().now();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

const BarcodeRules& rulesOf(const LabelContext& context) {
  return context.barcode ? *context.barcode : defaultBarcodeRules();
}

ContentValue fieldValue(const LabelContext& context, int index) {
  ContentValue v = context.row ? context.row->objectValue(index) : ContentValue();
  if (v.isStop()) return v;
  if (v.isSkipOrEmpty()) return ContentValue::skip();
  return v;
}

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
  if (headerOn && !context.headerPass &&
      settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::Graphic) &&
      settings.header.graphicName == document::objectDisplayName(entry))
    return ObjectFilter::Skip;
  return ObjectFilter::Take;
}

std::optional<std::string> processObjectText(const document::LabelDocument& doc, int i,
                                             std::string_view value, std::size_t limit) {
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
  return processObjectText(doc, i, value, text::kDefaultContentLimit).value_or(std::string());
}

ContentValue objectContent(document::LabelDocument& doc, int i, LabelRunState& run,
                           const LabelContext& context) {
  const LabelObject& o = doc.objectList[i - 1].object;
  if (isObjectType(o, ObjectType::Text)) return textObjectContent(doc, i, run, context);
  if (isObjectType(o, ObjectType::Code2D)) return code2dContent(doc, i, run, context);
  if (isObjectType(o, ObjectType::Barcode)) return linearBarcodeContent(doc, i, run, context);
  return {};
}

ContentValue computeObjectText(document::LabelDocument& doc, int i, LabelRunState& run,
                               const LabelContext& context) {
  if (i < 1 || i > static_cast<int>(doc.objectList.size())) return {};
  if (isCombinedObject(doc.objectList[i - 1].object)) return {};
  return objectContent(doc, i, run, context);
}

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
      ObjectFilter filter = filterObject(doc, i, context);
      if (filter == ObjectFilter::EndPass) break;
      if (filter == ObjectFilter::Skip || combinesOtherObjects(doc, i) != referring) continue;
      if (isCombinedObject(doc.objectList[i - 1].object)) evaluateCombinedObject(doc, i, run, context, texts);
    }
  }
  return texts;
}

}  // namespace qb::data

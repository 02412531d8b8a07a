#include "render/canvas/display_values.h"

#include <QDateTime>
#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "data/combined_data.h"
#include "data/label_content.h"
#include "data/object_content.h"
#include "data/sources/kind_table.h"
#include "platform/clock.h"
#include "text/data_processing.h"
#include "text/date_time_format.h"

namespace qb::render {

using document::LabelObject;
using document::ObjectType;

namespace {

constexpr int kCode128C = 17, kGs1128C = 32;

text::Moment nowOf(const DisplayValueContext& context) {
  if (context.now) return context.now();
  const QDateTime now = platform::activeClock().now();
  return {now.date().year(), now.date().month(),  now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

const document::LabelObject* sourceObject(const document::LabelDocument& document, const std::string& name) {
  for (const document::LayerEntry& entry : document.objectList)
    if (entry.name == name) return &entry.object;
  return nullptr;
}

std::string affixed(int on, const std::string& prefix, std::string value, const std::string& suffix) {
  return on == 1 ? prefix + value + suffix : value;
}

// The field's name or preview value a bound object shows, when the setting
// gives one.
std::optional<std::string> boundValue(const document::LabelDocument& document,
                                      const document::SourceBinding& binding,
                                      const DisplayValueContext& context, bool namesShown) {
  if (context.dataSourceDisplay == 1 && namesShown) return binding.fieldName;
  if (context.dataSourceDisplay == 2 && dataSourceHasPreviewRows(document, binding.sourceName))
    return dataSourcePreviewValue(document, binding.sourceName, binding.fieldNumber);
  return std::nullopt;
}

std::optional<std::string> textValue(const document::LabelDocument& document, const LabelObject& o, int i,
                                     const DisplayValueContext& context, const text::Moment& now) {
  using Mode = document::TextContentMode;
  const document::TextSettings& t = o.text;
  std::string value = t.text;
  switch (static_cast<Mode>(t.contentMode)) {
    case Mode::Combined:
      return std::nullopt;
    case Mode::SourceField:
      if (auto v = boundValue(document, t.source, context, true)) value = *v;
      break;
    case Mode::Date:
      value = text::formatDateWithOffset(t.date.style, t.date.dayOffset, now);
      break;
    case Mode::Time:
      value = text::formatTimeWithOffset(t.time.style, t.time.minuteOffset, now);
      break;
    default:
      break;
  }
  return affixed(t.affixOn, t.prefix, data::applyObjectDataProcessing(document, i, value), t.suffix);
}

std::optional<std::string> barcodeValue(const document::LabelDocument& document, const LabelObject& o, int i,
                                        const DisplayValueContext& context) {
  using Mode = document::BarcodeContentMode;
  const document::BarcodeSettings& b = o.barcode;
  if (static_cast<Mode>(b.contentMode) == Mode::Combined) return std::nullopt;
  std::string value = b.data;
  if (static_cast<Mode>(b.contentMode) == Mode::SourceField)
    if (auto v = boundValue(document, b.source, context, false))
      value = completeDisplayedBarcodeData(b.symbology, *v);
  return affixed(b.affixOn, b.prefix, data::applyObjectDataProcessing(document, i, value), b.suffix);
}

std::optional<std::string> code2DValue(const document::LabelDocument& document, const LabelObject& o, int i,
                                       const DisplayValueContext& context) {
  using Mode = document::Code2DContentMode;
  const document::Code2DSettings& c = o.code2d;
  if (static_cast<Mode>(c.contentMode) == Mode::Combined) return std::nullopt;
  std::string value = c.data;
  if (static_cast<Mode>(c.contentMode) == Mode::SourceField)
    if (auto v = boundValue(document, c.source, context, false)) value = *v;
  return affixed(c.affixOn, c.prefix, data::applyObjectDataProcessing(document, i, value), c.suffix);
}

}  // namespace

std::optional<std::string> textObjectValue(const document::LabelDocument& document, int index,
                                           const DisplayValueContext& context) {
  if (index < 1 || index > int(document.objectList.size())) return std::nullopt;
  return textValue(document, document.objectList[size_t(index - 1)].object, index, context, nowOf(context));
}

namespace {

// Value pass 1: every visible content object that is not combined.
void firstPass(document::LabelDocument& document, const DisplayValueContext& context, DisplayValues& out) {
  const text::Moment now = nowOf(context);
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i) {
    document::LayerEntry& entry = document.objectList[static_cast<size_t>(i - 1)];
    if (entry.hidden == 1) continue;
    const LabelObject copy = entry.object;
    std::optional<std::string> value;
    switch (static_cast<ObjectType>(copy.objectType)) {
      case ObjectType::Text:
        value = textValue(document, copy, i, context, now);
        break;
      case ObjectType::Barcode:
        value = barcodeValue(document, copy, i, context);
        break;
      case ObjectType::Code2D:
        value = code2DValue(document, copy, i, context);
        break;
      default:
        continue;
    }
    if (!value) {
      out.hasCombinedData = true;
      continue;
    }
    out.values[static_cast<size_t>(i - 1)] = *value;
    entry.runtimeText = *value;
  }
}

std::string elementText(const document::LabelDocument& document, const document::CombinedElement& e,
                        const std::string& sofar, const DisplayValues& values, const text::Moment& now) {
  using Kind = document::CombinedElementKind;
  switch (static_cast<Kind>(e.kind)) {
    case Kind::ObjectValue:
      // A stale reference (a deleted object, an older file) names nothing.
      if (e.objectIndex < 1 || e.objectIndex > static_cast<int>(values.values.size())) return {};
      return values.values[static_cast<size_t>(e.objectIndex - 1)];
    case Kind::FixedText:
      return e.fixedText;
    case Kind::SerialValue:
      return e.serial.startText;
    case Kind::SourceField: {
      std::string v = dataSourcePreviewValue(document, e.source.sourceName, e.source.fieldNumber);
      return e.source.processing.mode != 0 ? text::applyDataProcessingRule(v, e.source.processing) : v;
    }
    case Kind::DateValue:
      return text::formatDateWithOffset(e.date.style, e.date.dayOffset, now);
    case Kind::TimeValue:
      return text::formatTimeWithOffset(e.time.style, e.time.minuteOffset, now);
    case Kind::CheckDigit:
      if (e.checkMethod < 0 || e.checkMethod > 10) return {};
      return barcode::computeCheckDigitByMethod(sofar, e.checkMethod);
    case Kind::ControlSymbol:
      return data::controlSymbolToken(e.controlSymbol);
  }
  return {};
}

void combinedValue(document::LabelDocument& document, int i, const text::Moment& now, DisplayValues& out) {
  document::LayerEntry& entry = document.objectList[static_cast<size_t>(i - 1)];
  const LabelObject copy = entry.object;
  std::string& value = out.values[static_cast<size_t>(i - 1)];
  const document::CombinedElementList* list =
      data::isCombinedObject(copy) ? data::combinedList(copy) : nullptr;
  if (list && !list->empty()) {
    std::string text;
    for (const document::CombinedElement& e : *list) {
      const std::string part = elementText(document, e, text, out, now);
      // A list may name one object again and again, and that object may
      // combine others: what passes the bound is not shown at all.
      if (part.size() > text::kDefaultContentLimit - std::min(text::kDefaultContentLimit, text.size())) {
        text.clear();
        break;
      }
      text += part;
    }
    text = data::applyObjectDataProcessing(document, i, text);
    if (copy.objectType == document::typeCode(ObjectType::Barcode))
      text = completeDisplayedBarcodeData(copy.barcode->symbology, text);
    value = text;
  }
  entry.runtimeText = value;
}

// Pass 2 takes every visible object that refers to no other one, pass 3
// those that do, so that each reference finds its referent's value.
void combinedPasses(document::LabelDocument& document, const DisplayValueContext& context,
                    DisplayValues& out) {
  const text::Moment now = nowOf(context);
  for (bool referring : {false, true}) {
    const int count = static_cast<int>(document.objectList.size());
    for (int i = 1; i <= count; ++i) {
      if (document.objectList[static_cast<size_t>(i - 1)].hidden == 1) continue;
      if (data::combinesOtherObjects(document, i) != referring) continue;
      combinedValue(document, i, now, out);
    }
  }
}

}  // namespace

bool dataSourceHasPreviewRows(const document::LabelDocument& document, const std::string& sourceName) {
  const LabelObject* o = sourceObject(document, sourceName);
  return o && !o->dataSource->sampleValues.empty();
}

std::string dataSourcePreviewValue(const document::LabelDocument& document, const std::string& sourceName,
                                   int field) {
  const LabelObject* o = sourceObject(document, sourceName);
  const data::KindTraits* traits = o ? data::kindTraits(o->dataSource->kind) : nullptr;
  if (!traits) return {};
  // The first row's values stand as a printed row's do: the field is found
  // where printing finds it.
  const auto& row = o->dataSource->sampleValues;
  const std::int64_t position = data::fieldPosition(*traits, field);
  if (position < 0 || position >= static_cast<std::int64_t>(row.size())) return {};
  return row[static_cast<size_t>(position)];
}

std::string completeDisplayedBarcodeData(int symbology, std::string data) {
  // EAN/UPC data that lacks only its check digit is shown with it.
  if (barcode::isEanUpc(symbology)) return barcode::prepareLinearData(symbology, data, false, 0);
  switch (symbology) {
    case kCode128C:
      return data.size() % 2 == 1 ? "0" + data : data;
    case kGs1128C:
      return data.size() % 2 == 1 ? data + "0" : data;
    default:
      return data;
  }
}

DisplayValues computeDisplayValues(document::LabelDocument& document, const DisplayValueContext& context) {
  DisplayValues out;
  out.values.assign(document.objectList.size(), std::string());
  firstPass(document, context, out);
  if (out.hasCombinedData) combinedPasses(document, context, out);
  return out;
}

}  // namespace qb::render

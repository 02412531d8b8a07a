#include <algorithm>
#include <optional>

#include "data/combined_data.h"
#include "data/content_limit.h"
#include "data/design_time.h"
#include "data/label_content_passes.h"
#include "data/object_content.h"
#include "data/object_serial.h"
#include "text/data_processing.h"
#include "text/date_time_format.h"

namespace qb::data {

using document::CombinedElement;
using document::CombinedElementKind;

namespace {

// One element's contribution, or the marker that ends the whole object.
struct Part {
  std::string text;
  std::optional<ContentValue> marker;
};

Part ends(ContentValue marker) { return {{}, std::move(marker)}; }

Part serialPart(document::CombinedSerial& serial, LabelRunState& run, const LabelContext& context,
                bool asConversion) {
  std::string r = combinedSerialText(serial, run, context.copyNumber, asConversion);
  if (ranOut(r)) return ends(ContentValue::skip());
  return {r, std::nullopt};
}

Part refused(const document::LabelDocument& doc, int i, const LabelContext& context) {
  return ends(ContentValue::stop(contentRefusalText(doc, i, context.contentLimit)));
}

// At design time a field shows the preview row's value.
ContentValue sourceValue(const document::LabelDocument& doc, const document::CombinedSourceField& source,
                         int i, int j, const LabelContext& context) {
  if (context.design)
    return ContentValue::of(dataSourcePreviewValue(doc, source.sourceName, source.fieldNumber));
  return context.row ? context.row->elementValue(i, j) : ContentValue();
}

Part sourcePart(const document::LabelDocument& doc, document::CombinedSourceField& source, int i, int j,
                LabelRunState& run, const LabelContext& context) {
  if (source.asSerialStart && !context.design) return serialPart(source.conversion, run, context, true);
  ContentValue v = sourceValue(doc, source, i, j, context);
  if (!context.design && (v.isStop() || v.isSkipOrEmpty())) {
    if (!source.allowEmpty) return ends(v.isStop() ? ContentValue::stop() : ContentValue::skip());
    v = ContentValue::of("");
  }
  if (source.processing.mode == 0) return {v.text, std::nullopt};
  std::optional<std::string> processed = text::processText(v.text, source.processing, context.contentLimit);
  if (!processed) return refused(doc, i, context);
  return {std::move(*processed), std::nullopt};
}

// The content of another object of this label as the earlier passes left it.
// A skipped object adds nothing; an object that stops the job stops this one
// too, so that the marker never becomes part of a printed text.
Part objectPart(const CombinedElement& e, const LabelTexts& texts) {
  if (e.objectIndex < 1 || e.objectIndex > static_cast<int>(texts.size())) return {};
  const ContentValue& v = texts[e.objectIndex - 1];
  if (v.isStop()) return ends(ContentValue::stop());
  if (v.isSkip()) return {};
  return {v.text, std::nullopt};
}

Part elementPart(document::LabelDocument& doc, int i, int j, const std::string& result, LabelRunState& run,
                 const LabelContext& context, const LabelTexts& texts) {
  CombinedElement& e = (*combinedList(doc.objectList[i - 1].object))[j];
  switch (static_cast<CombinedElementKind>(e.kind)) {
    case CombinedElementKind::ObjectValue:
      return objectPart(e, texts);
    case CombinedElementKind::FixedText:
      return {e.fixedText, std::nullopt};
    case CombinedElementKind::SerialValue:
      // The canvas shows a serial's start; only a run counts it on.
      if (context.design) return {e.serial.startText, std::nullopt};
      return serialPart(e.serial, run, context, false);
    case CombinedElementKind::SourceField:
      return sourcePart(doc, e.source, i, j, run, context);
    case CombinedElementKind::DateValue:
      return {text::formatDateWithOffset(e.date.style, e.date.dayOffset, contextNow(context)), std::nullopt};
    case CombinedElementKind::TimeValue:
      return {text::formatTimeWithOffset(e.time.style, e.time.minuteOffset, contextNow(context)),
              std::nullopt};
    case CombinedElementKind::CheckDigit: {
      const BarcodeRules& rules = rulesOf(context);
      return {rules.checkDigitByMethod ? rules.checkDigitByMethod(result, e.checkMethod) : "", std::nullopt};
    }
    case CombinedElementKind::ControlSymbol:
      return {controlSymbolToken(e.controlSymbol), std::nullopt};
    default:
      return {};
  }
}

}  // namespace

void evaluateCombinedObject(document::LabelDocument& doc, int i, LabelRunState& run,
                            const LabelContext& context, LabelTexts& texts) {
  const int length = static_cast<int>(combinedList(doc.objectList[i - 1].object)->size());
  if (length == 0) return;
  std::string result;
  for (int j = 0; j < length; ++j) {
    Part part = elementPart(doc, i, j, result, run, context, texts);
    // Elements may name the same object again and again, and that object
    // may itself combine others: the result is bounded as it grows.
    if (!part.marker &&
        part.text.size() > context.contentLimit - std::min(context.contentLimit, result.size()))
      part = refused(doc, i, context);
    if (part.marker) {
      texts[i - 1] = *part.marker;
      return;
    }
    result += part.text;
  }
  std::optional<std::string> processed = processObjectText(doc, i, result, context.contentLimit);
  if (!processed) {
    texts[i - 1] = ContentValue::stop(contentRefusalText(doc, i, context.contentLimit));
    return;
  }
  result = std::move(*processed);
  const document::LabelObject& o = doc.objectList[i - 1].object;
  if (isObjectType(o, document::ObjectType::Barcode))
    result = context.design ? completeDisplayedBarcodeData(o.barcode().symbology, result)
                            : completeLinearData(context, o.barcode().symbology, result);
  texts[i - 1] = ContentValue::of(std::move(result));
}

}  // namespace qb::data

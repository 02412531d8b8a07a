#include "data/serial_seeding.h"

#include "barcode/symbology_table.h"
#include "data/object_content.h"
#include "data/radix_counter.h"
#include "data/serial_style.h"
#include "document/object_names.h"

namespace qb::data {

using document::CombinedElementKind;
using document::ObjectType;

namespace {

constexpr std::int32_t kindCode(CombinedElementKind kind) { return static_cast<std::int32_t>(kind); }

// The symbologies whose control names ("<GS>" ...) become control bytes.
bool hidesControlTokens(barcode::Symbology code) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(code);
  return info && info->replacesControlSymbols;
}

bool isInternalSerialObject(const document::LabelDocument& doc, int i) {
  const document::QuantitySettings& q = doc.labelSettings.quantity;
  return q.internalSerial != 0 && document::objectDisplayName(doc.objectList[i - 1]) == q.serialObjectName;
}

// Seeds one holder's counter; a counter that cannot count is reported.
void seedHolder(document::RadixCounter& counter, std::string startText, int style, std::string& alphabet,
                SerialSeedFailure where, std::vector<SerialSeedFailure>& failures) {
  if (!counterInit(counter, startText, radixCodeOfSerialStyle(style), alphabet)) {
    where.startText = std::move(startText);
    failures.push_back(std::move(where));
  }
}

}  // namespace

std::string normaliseBarcodeStartText(std::string t, const document::BarcodeSettings& b,
                                      const BarcodeRules& rules, std::int32_t& checkDigitCut) {
  const barcode::Symbology code = b.symbology;
  if (hidesControlTokens(code)) {
    if (b.hideControlTokens != 0 && rules.replaceControlSymbols) t = rules.replaceControlSymbols(t);
  } else if (barcode::isEanUpc(code)) {
    size_t cut = 1;
    if (b.options.eanUpc.addOnOn != 0)
      cut +=
          static_cast<size_t>(barcode::eanUpcLength(barcode::addOnSymbology(b.options.eanUpc.addOnLength)));
    t = t.size() > cut ? t.substr(0, t.size() - cut) : std::string();
  } else if (code == barcode::Symbology::Gs1128Multi) {
    const bool hasCheck = rules.lastSegmentHasCheckDigit && rules.lastSegmentHasCheckDigit(t, b.gs1Layout);
    if (hasCheck) t = t.empty() ? t : t.substr(0, t.size() - 1);
    checkDigitCut = hasCheck ? 1 : 0;
  }
  return t;
}

std::vector<SerialSeedFailure> seedSerialCounters(document::LabelDocument& doc, int i,
                                                  const BarcodeRules& rules) {
  std::vector<SerialSeedFailure> failures;
  document::LabelObject& o = doc.objectList[i - 1].object;
  const bool barcode = isObjectType(o, ObjectType::Barcode);
  const std::int32_t internal = isInternalSerialObject(doc, i) ? 1 : 0;
  if (isSerialObject(o)) {
    document::SerialSettings& s = *serialSettings(o);
    std::string start = *serialStartText(o);
    if (barcode) start = normaliseBarcodeStartText(start, o.barcode(), rules, s.rangeCheck);
    seedHolder(s.counter, start, s.style, s.alphabet, {i, -1, {}}, failures);
    s.internalSerial = internal;
  } else if (isCombinedObject(o)) {
    document::CombinedElementList& list = *combinedList(o);
    for (size_t j = 0; j < list.size(); ++j) {
      if (list[j].kind != kindCode(CombinedElementKind::SerialValue)) continue;
      document::CombinedSerial& s = list[j].serial;
      std::string start = s.startText;
      if (barcode) start = normaliseBarcodeStartText(start, o.barcode(), rules, s.runReserved1);
      seedHolder(s.counter, start, s.style, s.alphabet, {i, static_cast<int>(j), {}}, failures);
      s.runReserved2 = internal;
    }
  }
  return failures;
}

std::vector<SerialSeedFailure> seedAllSerialCounters(document::LabelDocument& doc,
                                                     const BarcodeRules& rules) {
  std::vector<SerialSeedFailure> failures;
  for (int i = 1; i <= static_cast<int>(doc.objectList.size()); ++i) {
    if (isObjectType(doc.objectList[i - 1].object, ObjectType::DataSource)) continue;
    std::vector<SerialSeedFailure> more = seedSerialCounters(doc, i, rules);
    failures.insert(failures.end(), more.begin(), more.end());
  }
  return failures;
}

void restartConversionCounters(document::LabelDocument& doc, const RowData& row) {
  for (int i = 1; i <= static_cast<int>(doc.objectList.size()); ++i) {
    document::LabelObject& o = doc.objectList[i - 1].object;
    if (!isCombinedObject(o)) continue;
    document::CombinedElementList& list = *combinedList(o);
    for (size_t j = 0; j < list.size(); ++j) {
      document::CombinedSourceField& source = list[j].source;
      if (list[j].kind != kindCode(CombinedElementKind::SourceField) || !source.asSerialStart) continue;
      ContentValue value = row.elementValue(i, static_cast<int>(j));
      counterReset(source.conversion.counter);
      counterInit(source.conversion.counter, value.kind == ContentKind::Text ? value.text : std::string(),
                  radixCodeOfSerialStyle(source.conversion.style), source.conversion.alphabet);
    }
  }
}

void resetSerialRunState(document::LabelDocument& doc) {
  for (document::LayerEntry& entry : doc.objectList) {
    document::LabelObject& o = entry.object;
    if (document::SerialSettings* s = serialSettings(o)) {
      counterReset(s->counter);
      s->wrapBase = s->rangeCheck = s->internalSerial = 0;
    }
    if (!isCombinedObject(o)) continue;
    for (document::CombinedElement& e : *combinedList(o)) {
      if (e.kind != kindCode(CombinedElementKind::SerialValue)) continue;
      counterReset(e.serial.counter);
      e.serial.wrapBase = e.serial.runReserved1 = e.serial.runReserved2 = 0;
    }
  }
}

}  // namespace qb::data

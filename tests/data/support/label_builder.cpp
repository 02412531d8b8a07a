#include "support/label_builder.h"

#include "data/serial_seeding.h"

namespace qb::data::testing {

using document::LayerEntry;
using document::ObjectType;

namespace {

LayerEntry entryOf(const std::string& name, ObjectType type) {
  LayerEntry entry;
  entry.name = name;
  entry.object.setKind(type);
  return entry;
}

ContentValue valueOf(const std::string& text) {
  if (text == "(skip)") return ContentValue::skip();
  if (text == "(stop)") return ContentValue::stop();
  return ContentValue::of(text);
}

}  // namespace

LayerEntry textObject(const std::string& name, int contentMode, const std::string& text) {
  LayerEntry entry = entryOf(name, ObjectType::Text);
  entry.object.text().contentMode = contentMode;
  entry.object.text().text = text;
  entry.object.text().combinedElements.clear();
  return entry;
}

LayerEntry barcodeObject(const std::string& name, int symbology, int contentMode, const std::string& data) {
  LayerEntry entry = entryOf(name, ObjectType::Barcode);
  entry.object.barcode().symbology = barcode::symbologyOfCode(symbology);
  entry.object.barcode().contentMode = contentMode;
  entry.object.barcode().data = data;
  entry.object.barcode().combinedElements.clear();
  return entry;
}

LayerEntry code2dObject(const std::string& name, int contentMode, const std::string& data) {
  LayerEntry entry = entryOf(name, ObjectType::Code2D);
  entry.object.code2d().symbology = barcode::Symbology::Pdf417;
  entry.object.code2d().contentMode = contentMode;
  entry.object.code2d().data = data;
  entry.object.code2d().combinedElements.clear();
  return entry;
}

LayerEntry shapeObject(const std::string& name, ObjectType type) { return entryOf(name, type); }

document::CombinedElement fixedElement(const std::string& text) {
  document::CombinedElement e;
  e.kind = 1;
  e.fixedText = text;
  return e;
}

document::CombinedElement serialElement(const std::string& start, int step, bool internalSerial) {
  document::CombinedElement e;
  e.kind = 2;
  e.serial.startText = start;
  e.serial.step = step;
  e.serial.internalSerial = internalSerial;
  return e;
}

document::CombinedElement objectElement(int index) {
  document::CombinedElement e;
  e.kind = 0;
  e.objectIndex = index;
  return e;
}

document::CombinedElement sourceElement(bool allowEmpty) {
  document::CombinedElement e;
  e.kind = 3;
  e.source.allowEmpty = allowEmpty;
  return e;
}

document::SerialSettings decimalSerial(int step) {
  document::SerialSettings s;
  s.step = step;
  return s;
}

const BarcodeRules& testRules() { return defaultBarcodeRules(); }

text::Moment fixedNow() { return {2009, 2, 7, 14, 5, 9}; }

std::string shown(const ContentValue& value) {
  if (value.isStop()) return "(stop)";
  if (value.isSkip()) return "(skip)";
  return value.text;
}

std::vector<std::vector<std::string>> runLabels(document::LabelDocument& doc,
                                                const std::vector<DataRow>& rows, int copies,
                                                OutputDevice device) {
  resetSerialRunState(doc);
  seedAllSerialCounters(doc, testRules());
  LabelRunState run;
  std::vector<std::vector<std::string>> labels;
  for (const DataRow& row : rows) {
    ++run.dataRow;
    RowValues values;
    for (size_t i = 0; i < row.objectValues.size(); ++i)
      values.setObjectValue(static_cast<int>(i) + 1, valueOf(row.objectValues[i]));
    for (size_t i = 0; i < row.elementValues.size(); ++i)
      for (size_t j = 0; j < row.elementValues[i].size(); ++j)
        values.setElementValue(static_cast<int>(i) + 1, static_cast<int>(j),
                               valueOf(row.elementValues[i][j]));
    restartConversionCounters(doc, values);
    for (int k = 1; k <= copies; ++k) {
      LabelContext context;
      context.device = device;
      context.copyNumber = k;
      context.row = &values;
      context.barcode = &testRules();
      context.now = fixedNow;
      std::vector<std::string> label;
      for (const ContentValue& v : computeObjectTexts(doc, run, context)) label.push_back(shown(v));
      labels.push_back(label);
    }
  }
  resetSerialRunState(doc);
  return labels;
}

}  // namespace qb::data::testing

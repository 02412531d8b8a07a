#include "support/sample_labels.h"

#include "barcode/twod/two_d_symbologies.h"
#include "document/content_modes.h"
#include "document/object_names.h"
#include "platform/text.h"
#include "support/sample_codes.h"

namespace qb::print::test {

using document::ObjectType;

namespace {

// Named as the program names the first object of its type.
document::LayerEntry objectOf(ObjectType type, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry;
  entry.name = document::objectTypePrefix(type) + "1";
  entry.object.setKind(type);
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  return entry;
}

}  // namespace

document::LayerEntry textObject(const std::string& gbkText, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry = objectOf(ObjectType::Text, x1, y1, x2, y2);
  auto& text = entry.object.text();
  text.text = gbkText;
  text.font.face = platform::gbk("宋体");
  text.font.size = 10;
  text.fontSize = 10;
  text.textColour = 0;
  text.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  return entry;
}

document::LayerEntry eanSerialObject(const std::string& start, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry = objectOf(ObjectType::Barcode, x1, y1, x2, y2);
  auto& b = entry.object.barcode();
  b = qb::test::sampleBarcode(24, start);
  b.contentMode = static_cast<int>(document::BarcodeContentMode::Serial);
  b.serial.step = 1;
  b.serial.updateAfterPrint = 1;
  b.barHeight = 1200;
  return entry;
}

document::LayerEntry qrObject(const std::string& text, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry = objectOf(ObjectType::Code2D, x1, y1, x2, y2);
  auto& c = entry.object.code2d();
  c = qb::test::sampleCode2D(barcode::storedCode(barcode::Symbology::QrCode), text);
  c.moduleColour = 0;
  c.backgroundColour = 0xFFFFFF;
  c.moduleSize = 20;
  return entry;
}

document::LayerEntry codeObject(barcode::Symbology symbology, const std::string& text, float x1, float y1,
                                float x2, float y2, float moduleMils) {
  document::LayerEntry entry = qrObject(text, x1, y1, x2, y2);
  auto& c = entry.object.code2d();
  c.symbology = symbology;
  c.moduleSize = moduleMils;
  c.pdf417 = {2, -1, -1, 3, 0};
  c.microPdf417.aspect = 2;
  c.dataMatrix.size = -1;
  c.aztec.errorLevel = 2;
  c.maxiCode.postalCode = "450000";
  c.maxiCode.country = "China";
  c.maxiCode.serviceClass = "012";
  c.maxiCode.mode = "2";
  return entry;
}

document::LayerEntry rectangleObject(float x1, float y1, float x2, float y2) {
  document::LayerEntry entry = objectOf(ObjectType::Rectangle, x1, y1, x2, y2);
  auto& r = entry.object.rectangle();
  r.penStyle = 1;
  r.borderWidth = 0.3f;
  r.borderColour = 0;
  r.fillColour = static_cast<std::int32_t>(0xFF000000u);
  return entry;
}

document::LabelDocument sampleSheetLabel(int labels, const std::string& qrText) {
  document::LabelDocument doc;
  doc.labelPage.width = 60;
  doc.labelPage.height = 40;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.labelPage.texture = 1;
  auto& s = doc.labelSettings;
  s.paperIndex = 4;
  s.paperWidth = 210;
  s.paperHeight = 297;
  s.horizontalGap = 2;
  s.verticalGap = 2;
  s.topMargin = 4;
  s.leftMargin = 5;
  s.startPosition = 1;
  s.autoFit = 1;
  s.labelQuantity = labels;
  s.columns = s.rows = 1;
  s.rollColumns = 1;
  s.quantity.copiesPerLabel = 1;
  s.printPageNumbers = 1;
  s.pageNumbers.position = 0;
  s.pageNumbers.alignment = 1;
  s.pageNumbers.startNumber = 1;
  s.pageNumbers.edgeMargin = 5;
  s.pageNumbers.font.face = "Arial";
  s.pageNumbers.font.size = 12;
  s.cutLineStyle = 1;
  s.cutLineLength = 5;
  s.cutLineWidth = 0.1f;
  s.bleed = 3;
  doc.objectList.push_back(rectangleObject(100, 100, 5900, 3900));
  doc.objectList.push_back(textObject(platform::gbk("Quilbar 样品标签"), 300, 250, 5600, 800));
  doc.objectList.push_back(eanSerialObject("6901234567892", kEanX1, kEanY1, kEanX2, kEanY2));
  doc.objectList.push_back(qrObject(qrText, kQrX1, kQrY1, kQrX2, kQrY2));
  doc.documentOpen = 1;
  return doc;
}

}  // namespace qb::print::test

namespace qb::print::test {

document::LayerEntry csvSourceObject(const std::string& name, const std::string& path, int records) {
  document::LayerEntry entry;
  entry.name = name;
  entry.object.setKind(ObjectType::DataSource);
  auto& def = entry.object.dataSource();
  def.kind = static_cast<int>(document::DataSourceKind::TextFile);
  def.textFile.path = path;
  def.textFile.separator = ",";
  def.textFile.separatorCode = 3;
  def.recordCount = records;
  return entry;
}

document::LayerEntry sqliteSourceObject(const std::string& name, const std::string& path,
                                        const std::string& table, int records) {
  document::LayerEntry entry = csvSourceObject(name, "", records);
  auto& def = entry.object.dataSource();
  def.kind = static_cast<int>(document::DataSourceKind::Sqlite);
  def.sqlite.path = path;
  def.sqlite.table = table;
  return entry;
}

void bindToField(document::LayerEntry& entry, const std::string& source, int field) {
  auto& object = entry.object;
  document::SourceBinding* binding = nullptr;
  switch (object.objectType()) {
    case ObjectType::Text:
      object.text().contentMode = static_cast<int>(document::TextContentMode::SourceField);
      binding = &object.text().source;
      break;
    case ObjectType::Barcode:
      object.barcode().contentMode = static_cast<int>(document::BarcodeContentMode::SourceField);
      binding = &object.barcode().source;
      break;
    case ObjectType::Code2D:
      object.code2d().contentMode = static_cast<int>(document::Code2DContentMode::SourceField);
      binding = &object.code2d().source;
      break;
    case ObjectType::Paragraph:
      object.paragraph().contentMode = static_cast<int>(document::ParagraphContentMode::SourceField);
      binding = &object.paragraph().source;
      break;
    default:
      return;
  }
  binding->sourceName = source;
  binding->fieldNumber = field;
}

document::LabelDocument shippedSampleLabel() {
  document::LabelDocument doc = sampleSheetLabel(24);
  // Six rows end 37 mm above the sheet's bottom edge; the page number stands
  // 5 mm above it.
  doc.labelSettings.topMargin = 10;
  for (document::LayerEntry& entry : doc.objectList)
    if (entry.object.objectType() == ObjectType::Barcode) {
      entry.object.barcode().options.moduleWidth = 10.393f;
      entry.object.barcode().options.eanUpc.magnification = 1;  // "0.80"
    }
  return doc;
}

document::LabelPage labelOf(float w, float h) {
  document::LabelPage page;
  page.width = w;
  page.height = h;
  return page;
}

document::LabelDocument blackBoxSheet(int across, int down, int labels, int startSlot) {
  document::LabelDocument doc = sampleSheetLabel(labels);
  doc.labelPage = labelOf(50, 30);
  document::LayerEntry box = rectangleObject(0, 0, 5000, 3000);
  box.object.setKind(ObjectType::FilledRectangle);
  doc.objectList = {box};
  auto& s = doc.labelSettings;
  s.autoFit = 0;
  s.columns = across;
  s.rows = down;
  s.paperWidth = 50.0f * static_cast<float>(across);
  s.paperHeight = 30.0f * static_cast<float>(down);
  s.topMargin = s.leftMargin = 0;
  s.horizontalGap = s.verticalGap = 0;
  s.printPageNumbers = 0;
  s.cutLineStyle = 0;
  s.startPosition = startSlot;
  return doc;
}

document::LabelDocument plainTextLabel(const document::DataSourceDef* def) {
  document::LabelDocument doc = sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(2);
  doc.objectList[1].name = platform::gbk("文本2");
  if (!def) return doc;
  document::LayerEntry source;
  source.name = platform::gbk("数据源1");
  source.object.setKind(ObjectType::DataSource);
  source.object.dataSource() = *def;
  doc.objectList.push_back(source);
  bindToField(doc.objectList[1], source.name, 1);
  return doc;
}

}  // namespace qb::print::test

#include "support/fixture_objects.h"

#include "document/colours.h"
#include "platform/text.h"

namespace qb::editortest {
namespace {

using document::LayerEntry;

LayerEntry entry(const char* name, document::ObjectType type, float x1, float y1, float x2, float y2) {
  LayerEntry e;
  e.name = name;
  e.object.setKind(type);
  e.object.points = {document::DocPoint{x1, y1}, document::DocPoint{x2, y2}};
  return e;
}

}  // namespace

LayerEntry lineFixture() {
  // Drawn right to left and upwards.
  LayerEntry e = entry("line1", document::ObjectType::Line, 3000, 2000, 1000, 1500);
  e.object.line() = {2, 0.3f, 0x0000FF, 1, 0, 0};
  return e;
}

LayerEntry circleFixture() {
  LayerEntry e = entry("circle1", document::ObjectType::Circle, 500, 500, 2500, 1500);
  e.object.circle() = {1, 0.5f, 0x00FF00, document::kNoColour, 39, 0x808080};
  return e;
}

LayerEntry rectangleFixture() {
  LayerEntry e = entry("rect1", document::ObjectType::Rectangle, 100, 200, 2100, 1200);
  e.object.rectangle() = {1, 0.2f, 0x112233, 0xFFFFFF, 8, 0x445566, 0, 5.0f, 5.0f};
  return e;
}

LayerEntry gradientFixture() {
  LayerEntry e = entry("grad1", document::ObjectType::FilledRectangle, 0, 0, 1000, 500);
  e.object.gradient().colours = {0x0000FF, 0x00FF00};
  e.object.gradient().direction = 3;
  return e;
}

LayerEntry diamondFixture() {
  LayerEntry e = entry("diamond1", document::ObjectType::Diamond, 0, 0, 800, 800);
  e.object.diamond() = {6, 1.0f, 0x123456, 0x654321, 1, 0};
  return e;
}

LayerEntry paragraphFixture() {
  LayerEntry e = entry("para1", document::ObjectType::Paragraph, 1000, 1000, 5000, 1800);
  document::ParagraphSettings& p = e.object.paragraph();
  p.text = platform::gbk("标签 label");
  p.lines = {p.text};
  p.alignment = 1;
  p.textColour = 0x0000FF;
  p.backgroundColour = document::kNoColour;
  p.font.face = platform::gbk("黑体");
  p.font.size = 12;
  p.font.bold = 1;
  p.contentMode = 2;
  p.inputPrompt.prompt = platform::gbk("批号");
  p.inputPrompt.maxLength = 8;
  return e;
}

LayerEntry pictureFixture() {
  LayerEntry e = entry("pic1", document::ObjectType::Picture, 200, 300, 1200, 800);
  document::PictureSettings& p = e.object.picture();
  p.sourceKind = 1;
  p.path = "/tmp/logo.png";
  p.transparentColour = 0x01000000;
  p.lockAspect = 1;
  p.colourEffect = 2;
  p.threshold = 5;
  return e;
}

LayerEntry barcodeFixture() {
  LayerEntry e = entry("bar1", document::ObjectType::Barcode, 500, 500, 4232, 2328);
  document::BarcodeSettings& b = e.object.barcode();
  b.symbology = barcode::Symbology::Ean13;
  b.data = "690123456789";
  b.barColour = 0;
  b.backgroundColour = 0xFFFFFF;
  b.textColour = 0x000080;
  b.showText = 1;
  b.font.face = "Arial";
  b.font.size = 10;
  b.options.moduleWidth = 12.992f;  // the 1.00 magnification
  b.options.eanUpc.magnification = 4;
  b.options.eanUpc.addOnOn = 1;
  b.options.eanUpc.addOnLength = 1;
  b.options.ratio = 2.5f;
  b.barHeight = 1500;  // not the standard height of the magnification
  b.textGap = 0.5f;
  b.letterSpacing = 0.25f;
  return e;
}

LayerEntry dataSourceFixture() {
  LayerEntry e = entry("db1", document::ObjectType::DataSource, 0, 0, 500, 500);
  e.object.dataSource().kind = 4;
  e.object.dataSource().fieldNames = {"name", "price"};
  return e;
}

LayerEntry textFixture() {
  LayerEntry e = entry("text1", document::ObjectType::Text, 100, 100, 2100, 600);
  document::TextSettings& t = e.object.text();
  t.text = platform::gbk("价格");
  t.rotation = 90;
  t.letterSpacing = 0.5f;
  t.areaWidth = 2000;
  t.widthLock = 2;
  t.font.face = "Arial";
  t.font.size = 14;
  t.font.italic = 1;
  t.textColour = 0x00FF00;
  t.backgroundColour = document::kNoColour;
  t.contentMode = 2;
  t.serial.style = 1;
  t.serial.step = 3;
  t.serial.thresholdOn = 1;
  t.serial.threshold = 1;
  t.serial.decrement = 1;
  t.printAlignment = 3;
  return e;
}

LayerEntry curveFixture() {
  LayerEntry e = entry("curve1", document::ObjectType::Curve, 0, 0, 1000, 1000);
  e.object.curve().penStyle = 3;
  e.object.curve().width = 0.4f;
  e.object.curve().colour = 0x00AA00;
  e.object.curve().points = {{0, 0}, {500, 1000}, {1000, 0}, {1500, 800}};
  e.object.curve().roughness = 4;
  return e;
}

LayerEntry polygonFixture() {
  LayerEntry e = entry("poly1", document::ObjectType::Polygon, 0, 0, 1000, 1000);
  document::PolygonShape& p = e.object.polygon();
  p.vertices = {{0, 0}, {1000, 0}, {500, 1000}};
  p.penStyle = 1;
  p.borderWidth = 0.7f;
  p.borderColour = 0x0000AA;
  p.fillColour = 0xAAAAAA;
  p.hatchStyle = 1;
  p.hatchColour = 0;
  return e;
}

LayerEntry code2DFixture() {
  LayerEntry e = entry("qr1", document::ObjectType::Code2D, 1000, 1000, 2000, 2000);
  document::Code2DSettings& c = e.object.code2d();
  c.symbology = barcode::Symbology::QrCode;
  c.data = "https://example.org";
  c.rotation = 90;
  c.moduleColour = 0;
  c.backgroundColour = 0xFFFFFF;
  c.moduleSize = 20.0f;
  c.qr.errorLevel = 2;
  c.qr.version = 3;
  c.qr.startMode = 12;
  c.qr.mask = -1;
  c.qr.utf8 = 1;
  c.contentMode = 3;
  c.inputPrompt.prompt = "SN";
  c.inputPrompt.maxLength = 12;
  return e;
}

document::LabelDocument fixtureDocument() {
  document::LabelDocument doc;
  doc.documentOpen = 1;
  doc.zoomFactor = 1.0f;
  doc.labelPage.width = 80;
  doc.labelPage.height = 50;
  doc.labelPage.texture = 39;
  doc.labelPage.textureColour = 0x00FF00;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  for (auto make : {lineFixture, circleFixture, rectangleFixture, gradientFixture, diamondFixture,
                    paragraphFixture, pictureFixture, barcodeFixture, dataSourceFixture, textFixture,
                    curveFixture, polygonFixture, code2DFixture})
    doc.objectList.push_back(make());
  return doc;
}

}  // namespace qb::editortest

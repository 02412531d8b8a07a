#include "support/canvas_rig.h"

#include <QBuffer>
#include <QImage>

#include "barcode/twod/two_d_symbologies.h"
#include "platform/text.h"
#include "support/sample_codes.h"

namespace qb::render::test {

using document::LayerEntry;
using document::ObjectType;

CanvasRig::CanvasRig(const document::LabelDocument& doc, int width, int height)
    : visible(width, height), work(width, height), backing(width, height), document_(doc) {
  host.width = width;
  host.height = height;
  document_.documentOpen = 1;
  document_.zoomFactor = 1.0f;
  view = std::make_unique<CanvasView>(document_, host);
  editor = std::make_unique<CanvasEditor>(document_, *view, DesignCanvases{visible, work, backing}, settings);
  host.editor = editor.get();
  view->centreLabelOnCanvas();
  view->updateScrollFactors();
  view->scrollToBars();
}

void CanvasRig::show(float zoom) {
  view->setZoom(zoom);
  view->scrollToBars();
}

QRect CanvasRig::labelPixels() const {
  const MmPoint o = view->canvasOrigin();
  const double z = view->zoom(), ppu = 96.0 / 2540.0;
  const auto& page = document_.labelPage;
  return QRect(QPoint(int(o.x * ppu), int(o.y * ppu)),
               QPoint(int((o.x + page.width * 100 * z) * ppu), int((o.y + page.height * 100 * z) * ppu)));
}

namespace {

LayerEntry objectOf(ObjectType type, const char* name, float x1, float y1, float x2, float y2) {
  LayerEntry entry;
  entry.name = platform::gbk(name);
  entry.object.setKind(type);
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  return entry;
}

template <typename Style>
void solidShape(Style& s, int border, int fill) {
  s.penStyle = 1;
  s.borderWidth = 0.3f;
  s.borderColour = border;
  s.fillColour = fill;
  s.hatchStyle = 1;
}

std::string pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace

document::LabelDocument everyObjectLabel() {
  document::LabelDocument doc;
  doc.labelPage.width = 100;
  doc.labelPage.height = 70;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.labelPage.texture = 1;
  doc.zoomFactor = 1.0f;
  LayerEntry line = objectOf(ObjectType::Line, "直线1", 300, 300, 3000, 300);
  line.object.line().penStyle = 1;
  line.object.line().width = 0.5f;
  line.object.line().colour = 0x0000C0;
  LayerEntry ellipse = objectOf(ObjectType::Circle, "圆1", 300, 600, 2000, 1800);
  solidShape(ellipse.object.circle(), 0, 0x00C000);
  LayerEntry rectangle = objectOf(ObjectType::Rectangle, "矩形1", 2300, 600, 4000, 1800);
  solidShape(rectangle.object.rectangle(), 0, 0xFFFF00);
  LayerEntry gradient = objectOf(ObjectType::FilledRectangle, "渐变矩形1", 4300, 600, 6000, 1800);
  gradient.object.gradient().colours = {0x0000FF, 0xFF0000};
  gradient.object.gradient().direction = 2;
  LayerEntry diamond = objectOf(ObjectType::Diamond, "菱形1", 6300, 600, 8000, 1800);
  solidShape(diamond.object.diamond(), 0, 0xFF00FF);
  LayerEntry paragraph = objectOf(ObjectType::Paragraph, "段落1", 300, 2000, 4000, 3200);
  paragraph.object.paragraph().lines = {"Paragraph one", "Paragraph two"};
  paragraph.object.paragraph().font.face = "Arial";
  paragraph.object.paragraph().font.size = 9;
  paragraph.object.paragraph().textColour = 0;
  paragraph.object.paragraph().backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  LayerEntry picture = objectOf(ObjectType::Picture, "图片1", 8300, 300, 9700, 1700);
  QImage checker(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) checker.setPixel(x, y, ((x / 4 + y / 4) % 2) ? 0xFF0000FF : 0xFFFFA000);
  picture.object.picture().sourceKind = 2;
  picture.object.picture().pictureData = pngOf(checker);
  picture.object.picture().transparentColour = static_cast<std::int32_t>(0xFF000000u);
  LayerEntry barcode =
      objectOf(ObjectType::Barcode, "条码1", kCode128Box[0], kCode128Box[1], kCode128Box[2], kCode128Box[3]);
  auto& b = barcode.object.barcode();
  b = qb::test::sampleBarcode(33, "QB-128");  // Code 128 Auto
  b.options.moduleWidth = 20;
  b.options.ratio = 2.0f;
  b.barHeight = 1400;
  LayerEntry source = objectOf(ObjectType::DataSource, "数据源1", 4300, 2000, 4900, 2600);
  source.object.dataSource().kind = 1;
  LayerEntry text = objectOf(ObjectType::Text, "文字1", 5200, 2000, 9000, 2600);
  text.object.text().text = platform::gbk("标签 Text");
  text.object.text().font.face = "Arial";
  text.object.text().font.size = 12;
  text.object.text().fontSize = 12;
  text.object.text().textColour = 0x000080;
  text.object.text().backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  LayerEntry table = objectOf(ObjectType::Table, "表格1", 5000, 3000, 6000, 3800);
  LayerEntry curve = objectOf(ObjectType::Curve, "曲线1", 0, 0, 0, 0);
  curve.object.curve().penStyle = 1;
  curve.object.curve().width = 0.3f;
  curve.object.curve().colour = 0x008000;
  curve.object.curve().points = {{6300, 3000}, {7000, 3800}, {7700, 3000}, {8400, 3800}};
  LayerEntry polygon = objectOf(ObjectType::Polygon, "多边形1", 0, 0, 0, 0);
  polygon.object.polygon().vertices = {{8600, 2800}, {9700, 2800}, {9700, 3800}};
  solidShape(polygon.object.polygon(), 0, 0x808000);
  LayerEntry qr = objectOf(ObjectType::Code2D, "二维码1", kQrBox[0], kQrBox[1], kQrBox[2], kQrBox[3]);
  auto& c = qr.object.code2d();
  c = qb::test::sampleCode2D(barcode::storedCode(barcode::Symbology::QrCode), "Quilbar canvas");
  c.moduleColour = 0;
  c.backgroundColour = 0xFFFFFF;
  c.moduleSize = 25;
  doc.objectList = {line,    ellipse, rectangle, gradient, diamond, paragraph, picture,
                    barcode, source,  text,      table,    curve,   polygon,   qr};
  return doc;
}

}  // namespace qb::render::test

#include "support/open_label_fixture.h"

#include "platform/text.h"

namespace qb::apptest {
namespace {

using document::ObjectType;

document::LayerEntry entry(ObjectType type, document::DocPoint a, document::DocPoint b, const char* name) {
  document::LayerEntry e;
  e.name = platform::gbk(name);
  e.object.objectType = document::typeCode(type);
  e.object.points = {a, b};
  e.object.rectangle = {1, 0.3f, 0x000000, document::kNoColour, document::kHatchNone, 0, 0, 0, 0};
  e.object.line = {1, 0.3f, 0x000080, 0, 0, 0};
  return e;
}

}  // namespace

document::LabelDocument smallLabel() {
  document::LabelDocument d;
  d.labelPage.width = 100;
  d.labelPage.height = 60;
  d.labelPage.backgroundColour = 0xFFFFFF;
  d.zoomFactor = 1;
  d.objectList = {entry(ObjectType::Rectangle, {1000, 1000}, {4000, 3000}, "矩形1"),
                  entry(ObjectType::Rectangle, {5000, 1000}, {8000, 3000}, "矩形2"),
                  entry(ObjectType::Paragraph, {1000, 3500}, {5000, 4500}, "段落1"),
                  entry(ObjectType::Line, {6000, 5000}, {9000, 5000}, "直线1")};
  d.objectList[1].locked = 1;
  d.objectList[2].object.paragraph.text = platform::gbk("段落");
  d.objectList[2].object.paragraph.lines = {platform::gbk("段落")};
  d.objectList[2].object.paragraph.backgroundColour = document::kNoColour;
  d.objectList[2].object.paragraph.font.size = 12;
  return d;
}

void OpenLabelTest::SetUp() {
  CanvasWindowTest::SetUp();
  openLabel(smallLabel(), "keys.qbx");
}

void OpenLabelTest::saveCanvas(const char* name) { saveScreenshot(window->canvas()->image(), name); }

}  // namespace qb::apptest

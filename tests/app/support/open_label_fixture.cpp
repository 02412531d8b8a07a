#include "support/open_label_fixture.h"

#include "platform/text.h"

namespace qb::apptest {
using document::ObjectType;

document::LabelDocument smallLabel() {
  document::LabelDocument d = whiteLabel();
  d.objectList = {outlinedObject(ObjectType::Rectangle, {1000, 1000}, {4000, 3000}, "矩形1"),
                  outlinedObject(ObjectType::Rectangle, {5000, 1000}, {8000, 3000}, "矩形2"),
                  outlinedObject(ObjectType::Paragraph, {1000, 3500}, {5000, 4500}, "段落1"),
                  outlinedObject(ObjectType::Line, {6000, 5000}, {9000, 5000}, "直线1")};
  d.objectList[1].locked = 1;
  d.objectList[2].object.paragraph().text = platform::gbk("段落");
  d.objectList[2].object.paragraph().lines = {platform::gbk("段落")};
  d.objectList[2].object.paragraph().backgroundColour = document::kNoColour;
  d.objectList[2].object.paragraph().font.size = 12;
  return d;
}

void OpenLabelTest::SetUp() {
  CanvasWindowTest::SetUp();
  openLabel(smallLabel(), "keys.qbx");
}

void OpenLabelTest::saveCanvas(const char* name) { saveScreenshot(window->canvas()->image(), name); }

}  // namespace qb::apptest

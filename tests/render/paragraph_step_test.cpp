// The printer's paragraph step: grouping of the first line and right-to-left
// lines, proven against the same paragraph drawn from the expected lines.

#include <gtest/gtest.h>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/text.h"
#include "render/renderer_paragraph.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

document::LabelDocument paragraphLabel(std::vector<std::string> lines) {
  document::LabelDocument doc;
  document::LayerEntry entry;
  entry.object.setKind(document::ObjectType::Paragraph);
  auto& p = entry.object.paragraph();
  p.lines = std::move(lines);
  p.font.face = platform::gbk("宋体");
  p.font.size = 3;  // printer units are 0.01 mm here
  p.textColour = 0;
  p.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  doc.objectList.push_back(entry);
  return doc;
}

std::vector<std::uint8_t> drawn(const document::LabelDocument& doc) {
  gdi::RasterDc dc(*gdi::Dib::create(1200, 400));
  dc.fillRect({0, 0, 1200, 400}, gdi::Brush::solid(0xFFFFFF));
  drawParagraphStep(dc, doc, 1, {10, 10, 1190, 390}, doc.objectList[0].object.paragraph().lines);
  return dc.dib().bytes();
}

TEST(ParagraphStep, GroupsTheFirstLineOnly) {
  document::LabelDocument grouped = paragraphLabel({"123456", "7890"});
  auto& p = grouped.objectList[0].object.paragraph();
  p.groupingOn = 1;
  p.groupRule = "3,3";
  p.groupSeparator = "-";
  EXPECT_EQ(drawn(grouped), drawn(paragraphLabel({"123-456", "7890"})));
  EXPECT_NE(drawn(grouped), drawn(paragraphLabel({"123456", "7890"})));
}

TEST(ParagraphStep, RightToLeftReversesEveryLineInPlace) {
  document::LabelDocument reversed = paragraphLabel({"AB12", "CD"});
  reversed.objectList[0].object.paragraph().rightToLeft = 1;
  EXPECT_EQ(drawn(reversed), drawn(paragraphLabel({"21BA", "DC"})));
}

}  // namespace
}  // namespace qb::render

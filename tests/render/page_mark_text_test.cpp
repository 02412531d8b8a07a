// Which text an object leaves as its page's production-line mark.

#include "render/page_mark_text.h"

#include <gtest/gtest.h>

#include "document/content_modes.h"

namespace qb::render {
namespace {

using document::ObjectType;

// Builds one object of each tested kind and runs them through a table that pairs an object and its
// data text with the mark expected. The same label file path is passed for every row, and it
// matters for pictures whose path comes from a field.
document::LabelObject objectOf(ObjectType type) {
  document::LabelObject object;
  object.setKind(type);
  return object;
}

TEST(PageMarkText, EachKindMarksWithItsOwnText) {
  document::LabelObject text = objectOf(ObjectType::Text);
  document::LabelObject ean = objectOf(ObjectType::Barcode);
  ean.barcode().symbology = barcode::Symbology::Ean13;
  document::LabelObject serial = objectOf(ObjectType::Barcode);
  // The mark drops the first two of 22 characters and keeps the remaining 20.
  serial.barcode().symbology = barcode::Symbology::Supervision;
  document::LabelObject oneLine = objectOf(ObjectType::Paragraph);
  // A single line is the mark even though the data text is empty; with a second line there is no
  // mark.
  oneLine.paragraph().lines = {"LOT 7"};
  document::LabelObject twoLines = objectOf(ObjectType::Paragraph);
  twoLines.paragraph().lines = {"LOT 7", "BOX 2"};
  document::LabelObject fieldParagraph = objectOf(ObjectType::Paragraph);
  fieldParagraph.paragraph().contentMode = static_cast<int>(document::ParagraphContentMode::SourceField);
  document::LabelObject fieldPicture = objectOf(ObjectType::Picture);
  // A relative path is joined to the label file's folder, so pics/a.png becomes
  // /labels/pics/a.png. An absolute path stays as it is.
  fieldPicture.picture().sourceKind = static_cast<int>(document::PictureSourceKind::SourceField);
  document::LabelObject embedded = objectOf(ObjectType::Picture);
  embedded.picture().sourceKind = static_cast<int>(document::PictureSourceKind::Embedded);
  const document::LabelObject line = objectOf(ObjectType::Line);

  struct Row {
    int line;
    // A reference, so the objects above must outlive the table.
    const document::LabelObject& object;
    std::string dataText;
    // No value means the object leaves no mark, which is not the same as an empty one.
    std::optional<std::string> mark;
  } rows[] = {
      {__LINE__, text, "A-100", "A-100"},
      {__LINE__, ean, "6901234567892", "6901234567892"},
      {__LINE__, serial, "2112345678901234567890", "12345678901234567890"},
      {__LINE__, serial, "21123", "21123"},  // shorter than a code: kept whole
      {__LINE__, oneLine, "", "LOT 7"},
      {__LINE__, twoLines, "", std::nullopt},
      {__LINE__, fieldParagraph, "R-17", "R-17"},
      {__LINE__, fieldPicture, "pics/a.png", "/labels/pics/a.png"},
      {__LINE__, fieldPicture, "/abs/b.png", "/abs/b.png"},
      {__LINE__, embedded, "", std::nullopt},
      {__LINE__, line, "x", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(pageMarkText(row.object, row.dataText, "/labels/sheet.qbx"), row.mark);
  }
}

}  // namespace
}  // namespace qb::render

// The in-place editor grows with its text: the height its lines need, and
// the real editor opened by a double click on a paragraph growing over
// more lines, the paragraph's bottom edge following, nothing shrinking and
// no undo step taken.
#include "app/canvas/text_editor_growth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "app/frame/main_window_names.h"
#include "platform/text.h"
#include "support/open_label_fixture.h"

namespace app = qb::app;

namespace {

TEST(TextEditorGrowthRule, TheEditorBecomesAsHighAsItsLinesNeed) {
  const struct {
    int lineHeight, lines, height;
    std::optional<int> grown;
  } rows[] = {
      {20, 3, 40, 60}, {20, 2, 40, std::nullopt}, {20, 1, 40, std::nullopt},
      {20, 3, 45, 60}, {17, 4, 30, 68},           {0, 5, 10, std::nullopt},
  };
  for (const auto& r : rows)
    EXPECT_EQ(app::grownEditorHeight(r.lineHeight, r.lines, r.height), r.grown)
        << r.lineHeight << " " << r.lines << " " << r.height;
}

class TextEditorGrowthTest : public qb::apptest::OpenLabelTest {
 protected:
  // The paragraph selected, then opened by a double click whose release
  // ends on the canvas.
  QTextEdit* openParagraph() {
    const QPoint p = at(3000, 4000);
    moveTo(p);
    press(p);
    release(p);
    QTest::mouseDClick(canvas(), Qt::LeftButton, {}, p);
    release(p);
    return window->control<QTextEdit>(qb::app::main_window::文字编辑框);
  }
};

TEST_F(TextEditorGrowthTest, TypedLinesGrowTheEditorAndTheParagraphNeverShrinkIt) {
  QTextEdit* editor = openParagraph();
  ASSERT_TRUE(editor->isVisible());
  const int steps = snapshots();
  const int height = editor->height();
  const float bottom = doc().objectList[2].object.points[1].y;
  editor->setPlainText(QStringLiteral("一\n二\n三\n四\n五\n六"));
  QApplication::processEvents();
  EXPECT_GT(editor->height(), height);
  EXPECT_GT(doc().objectList[2].object.points[1].y, bottom);
  EXPECT_FLOAT_EQ(doc().objectList[2].object.points[0].y, 3500);
  const int grown = editor->height();
  editor->setPlainText(QStringLiteral("一"));
  EXPECT_EQ(editor->height(), grown);  // deleting lines shrinks nothing
  editor->setPlainText(QString());
  EXPECT_EQ(editor->height(), grown);
  EXPECT_EQ(snapshots(), steps);
}

// The paragraph opened by a double click: the release that ends the double
// click gives the editor the focus, the caret at the end of a text that
// fits and at the start of one taller than the editor.
class CaretAfterReleaseTest : public TextEditorGrowthTest {
 protected:
  // The caret's position and the text's length after opening the paragraph
  // with `lineCount` lines of text.
  std::pair<int, int> caretAfterOpening(int lineCount) {
    qb::document::ParagraphSettings& paragraph = doc().objectList[2].object.paragraph();
    paragraph.lines.assign(size_t(lineCount), qb::platform::gbk("段落"));
    paragraph.text = paragraph.lines[0];
    for (size_t k = 1; k < paragraph.lines.size(); ++k) paragraph.text += "\r\n" + paragraph.lines[k];
    QTextEdit* editor = openParagraph();
    EXPECT_TRUE(editor->isVisible() && editor->hasFocus());
    return {editor->textCursor().position(), int(editor->toPlainText().size())};
  }
};

TEST_F(CaretAfterReleaseTest, AtTheEndOfATextThatFits) {
  const auto [caret, end] = caretAfterOpening(1);
  EXPECT_EQ(caret, end);
  EXPECT_GT(end, 0);
}

TEST_F(CaretAfterReleaseTest, AtTheStartOfATextTallerThanTheEditor) {
  EXPECT_EQ(caretAfterOpening(12).first, 0);
}

}  // namespace

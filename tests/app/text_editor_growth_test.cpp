// The in-place editor grows with its text: the height its lines need, and
// the real editor opened by a double click on a paragraph growing over
// more lines, the paragraph's bottom edge following, nothing shrinking and
// no undo step taken.
#include "app/text_editor_growth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>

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

class TextEditorGrowthTest : public qb::apptest::OpenLabelTest {};

TEST_F(TextEditorGrowthTest, TypedLinesGrowTheEditorAndTheParagraphNeverShrinkIt) {
  const QPoint p = at(3000, 4000);
  moveTo(p);
  press(p);
  release(p);
  QTest::mouseDClick(canvas(), Qt::LeftButton, {}, p);
  release(p);
  auto* editor = window->control<QTextEdit>(QStringLiteral("文字编辑框"));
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

}  // namespace

// A label opened from the command line, as a file manager opens it: the
// program comes up at its first size and is then maximised, so the canvas
// changes size after the label was placed on it. The label page stays in
// the middle of the canvas, drawn where the rulers and the mouse place it,
// through drawing, undo, redo and the window made another size; and a
// deletion turns the property pages to the label page the object combo
// shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QRect>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "app/canvas/canvas_widget.h"
#include "app/frame/main_window_names.h"
#include "document/label_document.h"
#include "document/label_object.h"
#include "document/object_names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/source_tree.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace {

namespace names = qb::app::main_window;
using qb::apptest::runMenu;
using qb::document::ObjectType;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The page is centred to the whole millimetre, its corners on whole pixels.
constexpr int kCentringMillimetres = 1;
// The property pages' page of the label itself.
constexpr int kLabelPage = 1;

class OpenedLabelViewsTest : public qb::apptest::StartedDesignerTest {
 protected:
  qb::apptest::ProgramStart start() override {
    EXPECT_TRUE(folder.isValid());
    const std::filesystem::path example =
        std::filesystem::path(QB_SOURCE_DIR) / "examples" / "sample-labels.qbx";
    std::filesystem::copy_file(example, path());
    return {.args = {path().string()}, .newLabel = {}};
  }
  std::filesystem::path path() const {
    return std::filesystem::path(folder.path().toStdString()) / "sample.qbx";
  }

  // The label page on the canvas, as the mouse and the drawing place it.
  QRect pageRect() {
    const qb::document::LabelPage& page = doc().labelPage;
    return QRect(at(0, 0), at(page.width * 100.0, page.height * 100.0));
  }

  QImage ruler(bool vertical) {
    return window().control<qb::app::CanvasWidget>(vertical ? names::纵尺子画板 : names::横尺子画板)->image();
  }

  // The page in the middle of the canvas, and the canvas showing it there:
  // white just inside its corner, the canvas's background just outside.
  void expectCentredAndShown(const QString& step) {
    SCOPED_TRACE(step.toStdString());
    QApplication::processEvents();
    const QRect page = pageRect();
    const QSize size = canvas()->size();
    // Each side may be that much nearer its edge: their sum twice that.
    const int slack = 2 * (kCentringMillimetres * (at(100, 100).x() - at(0, 0).x()) + 1);
    EXPECT_NEAR(page.left() + page.right(), size.width(), slack)
        << "page " << page.left() << "–" << page.right() << " of " << size.width();
    EXPECT_NEAR(page.top() + page.bottom(), size.height(), slack)
        << "page " << page.top() << "–" << page.bottom() << " of " << size.height();
    const QImage image = shown();
    ASSERT_EQ(image.size(), size);
    const QRgb background = image.pixel(1, 1);
    const QPoint inside = page.topLeft() + QPoint(2, 2), outside = page.topLeft() - QPoint(4, 4);
    ASSERT_TRUE(image.rect().contains(inside) && image.rect().contains(outside));
    EXPECT_NE(image.pixel(inside), background) << "the page is drawn where the view places it";
    EXPECT_EQ(image.pixel(outside), background) << "the page is drawn where the view places it";
  }

  QTemporaryDir folder;
};

TEST_F(OpenedLabelViewsTest, ThePageStaysCentredAndDrawnThroughEditsUndoAndResizes) {
  ASSERT_EQ(doc().currentFilePath, qb::platform::fromNativePath(path()));
  const std::size_t objects = doc().objectList.size();
  ASSERT_GT(objects, 0u);
  expectCentredAndShown(u("opened"));
  const QImage rulers[2] = {ruler(false), ruler(true)};

  // A rectangle in the empty lower part of the page.
  const QRect page = pageRect();
  chooseTool(qb::document::typeCode(ObjectType::Rectangle));
  drag(QPoint(page.left() + page.width() / 10, page.bottom() - page.height() / 5),
       QPoint(page.left() + page.width() / 3, page.bottom() - page.height() / 10));
  ASSERT_EQ(doc().objectList.size(), objects + 1) << "the rectangle drawn";

  const struct Step {
    const char* menu;
    std::size_t objects;
  } steps[] = {
      {nullptr, objects + 1}, {"撤消(&U)", objects}, {"重做(&R)", objects + 1}, {"撤消(&U)", objects}};
  for (const Step& step : steps) {
    if (step.menu) runMenu(window(), step.menu);
    const QString name = step.menu ? u(step.menu) : u("drawn");
    EXPECT_EQ(doc().objectList.size(), step.objects) << name.toStdString();
    expectCentredAndShown(name);
    EXPECT_EQ(pageRect(), page) << name.toStdString();
    EXPECT_TRUE(ruler(false) == rulers[0] && ruler(true) == rulers[1])
        << name.toStdString() << ": the rulers show where the page stands";
  }

  // The window made smaller and larger than the one it opened in; each
  // undo and redo afterwards keeps the page where the new size put it.
  for (const QSize size : {QSize(1024, 768), QSize(1280, 960), QSize(900, 700)}) {
    const QString name = QString("%1 x %2").arg(size.width()).arg(size.height());
    resizeWindow(size);
    expectCentredAndShown(name);
    const QRect placed = pageRect();
    for (const char* menu : {"重做(&R)", "撤消(&U)"}) {
      runMenu(window(), menu);
      expectCentredAndShown(name + ", " + u(menu));
      EXPECT_EQ(pageRect(), placed) << name.toStdString() << ", " << menu;
    }
  }
}

// An undo that gives the page another size places it anew: the rulers
// follow it, as they do when the size is typed.
TEST_F(OpenedLabelViewsTest, UndoOfAPageSizeMovesTheRulersWithThePage) {
  expectCentredAndShown(u("opened"));
  const QRect opened = pageRect();
  const QImage rulers[2] = {ruler(false), ruler(true)};
  const float width = doc().labelPage.width;
  qb::apptest::typeKeysInto(window(), names::属性_总宽框, QString::number(width + 30));
  QTest::keyClick(window().control(names::属性_总宽框), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_FLOAT_EQ(doc().labelPage.width, width + 30) << "the page made wider";
  expectCentredAndShown(u("wider"));
  EXPECT_FALSE(ruler(false) == rulers[0]) << "the rulers moved with the wider page";

  runMenu(window(), "撤消(&U)");
  ASSERT_FLOAT_EQ(doc().labelPage.width, width);
  expectCentredAndShown(u("undone"));
  EXPECT_EQ(pageRect(), opened);
  EXPECT_TRUE(ruler(false) == rulers[0] && ruler(true) == rulers[1]) << "the rulers back where the page is";
}

TEST_F(OpenedLabelViewsTest, DeletingTheCurrentObjectTurnsThePagesToTheLabelPage) {
  QComboBox& combo = *window().control<QComboBox>(names::图层组合框);
  const auto* pages = window().control<QTabWidget>(names::选择夹2);
  const std::vector<qb::document::LayerEntry> opened = doc().objectList;
  ASSERT_GE(opened.size(), 2u);
  // Every object of the label in turn: each kind has a page of its own.
  for (const qb::document::LayerEntry& entry : opened) {
    const QString line = qb::platform::toQString(qb::document::objectDisplayName(entry));
    SCOPED_TRACE(line.toStdString());
    qb::apptest::pickItem(&combo, line);
    ASSERT_EQ(pages->currentIndex(), qb::document::typeCode(entry.object.objectType()) + 1)
        << "the object's own page first";
    dialogs().answerMessage(qb::platform::MessageAnswer::Yes);
    runMenu(window(), "删除...");
    QApplication::processEvents();
    ASSERT_EQ(doc().objectList.size(), opened.size() - 1) << "deleted";
    EXPECT_EQ(combo.currentIndex(), combo.count() - 1) << "the combo on the label page's line";
    EXPECT_EQ(pages->currentIndex(), kLabelPage) << "the pages show what the combo shows";
    runMenu(window(), "撤消(&U)");
    ASSERT_EQ(doc().objectList.size(), opened.size()) << "the object back";
  }
}

}  // namespace

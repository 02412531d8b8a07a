// Every tool of a freshly started designer as a user meets it: each object
// type, and each symbology of the barcode and the two-dimensional code type
// lists, drawn with the mouse on a label made by 新建, saved, closed, opened
// again and printed to the built-in PDF printer. Every object shows on the
// canvas, starts with data of its own, comes back from the file as it was
// saved and prints; every code that a reader exists for decodes from the page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include "app/canvas/draw_tool_choice.h"
#include "app/frame/main_window_names.h"
#include "app/shell/draw_tool_strip.h"
#include "document/label_document.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/decode.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kBarcodeTool = render::drawTool(document::ObjectType::Barcode);
constexpr int kCode2DTool = render::drawTool(document::ObjectType::Code2D);

// What the user draws: a tool, the box dragged on the label (0.01 mm), and
// the item of the type list chosen for a code (empty: what the list shows).
struct Drawn {
  int tool;
  QString type;
  document::DocPoint from, to;
};

class FreshStartToolsTest : public StartedProgramTest {
 protected:
  // One label of 150 x 140 mm to an A4 page, all of it in sight on the
  // canvas at 100 % in a window of 1024 x 768.
  ProgramStart start() override { return {{}, labelOfSize("150", "140")}; }

  // The pixels of the canvas that show the label's box from `a` to `b`; a
  // failure of the test when part of it is out of sight.
  QRect inSight(document::DocPoint a, document::DocPoint b) {
    const QRect box = QRect(at(a.x, a.y), at(b.x, b.y)).normalized();
    EXPECT_TRUE(shown().rect().contains(box)) << "out of sight on the canvas";
    return box;
  }

  // A file in the user's home.
  fs::path fileIn(const char* name) { return program->home() / name; }

  // The dark pixels the canvas shows inside an object's box.
  int inkOnCanvas(const document::LabelObject& o) {
    return darkPixels(shown().copy(inSight(o.points[0], o.points[1])));
  }

  void drawWithMouse(const Drawn& d) {
    chooseTool(d.tool);
    const QPoint a = at(d.from.x, d.from.y), b = at(d.to.x, d.to.y);
    if (d.tool == 12 || d.tool == 13) {  // a curve and a polygon end by the right button
      const QPoint points[] = {a, QPoint(b.x(), a.y()), b};
      for (QPoint p : points) {
        moveTo(p);
        press(p);
        release(p);
      }
      QTest::mouseRelease(canvas(), Qt::RightButton, {}, b);
      QApplication::processEvents();
      return;
    }
    drag(a, b);
    if (d.tool == 6) {
      // A new paragraph opens its editor in place: the user types the words
      // and clicks beside the label to end.
      auto* editor = platform::findControl<QTextEdit>(window(), app::main_window::文字编辑框);
      ASSERT_TRUE(editor && editor->isVisible()) << "no editor for the paragraph";
      typeText(editor, u("段落 Quilbar"));
      const QPoint beside = at(-2000, -2000);
      moveTo(beside);
      press(beside);
      release(beside);
    }
    if (!d.type.isEmpty()) {
      const qb::platform::ControlName list =
          d.tool == kBarcodeTool ? qb::editor::panel::条码类型组合框 : qb::editor::panel::二维_条码类型组合框;
      pickItem(window(), list, d.type);
    }
  }

  // The text of every item of a type list, as the user finds them.
  QStringList typeList(platform::ControlName combo) {
    QStringList items;
    auto* list = platform::findControl<QComboBox>(window(), combo);
    for (int i = 0; list && i < list->count(); ++i) items << list->itemText(i);
    return items;
  }

  // Draws everything on the open label, saves it under `name`, closes it,
  // opens it again and prints it; each object as the user left it.
  void drawSaveReopenAndPrint(const std::vector<Drawn>& drawing, const char* name) {
    const int first = objects() + 1;
    const size_t messages = dialogs().messageTexts().size();
    for (const Drawn& d : drawing) {
      SCOPED_TRACE(d.type.isEmpty() ? "tool " + std::to_string(d.tool) : d.type.toStdString());
      const int before = objects();
      drawWithMouse(d);
      ASSERT_EQ(objects(), before + 1) << "nothing drawn";
      const document::LabelObject& o = last();
      EXPECT_EQ(document::typeCode(o.objectType()), d.tool);
      const std::string& data = d.tool == kBarcodeTool  ? o.barcode().data
                                : d.tool == kCode2DTool ? o.code2d().data
                                                        : o.text().text;
      if (d.tool == 6) {
        EXPECT_EQ(o.paragraph().text, platform::gbk("段落 Quilbar"));
      }
      if (d.tool == kBarcodeTool || d.tool == kCode2DTool || d.tool == 10) {
        EXPECT_FALSE(data.empty()) << "no sample data";
      }
      if (d.tool == kCode2DTool) {
        EXPECT_EQ(o.runtimeFlag, 1) << "the code did not encode";
      }
      // Everything but the data source, which stands beside the label, is seen.
      if (d.tool != 9) {
        EXPECT_GT(inkOnCanvas(o), 0) << "nothing shows on the canvas";
      }
    }
    // Nothing selected and the pointer away: the canvas shows each code as
    // it prints, and a reader reads it there.
    const QPoint away = at(-1500, -1500);
    moveTo(away);
    press(away);
    release(away);
    for (int i = first; i <= objects(); ++i) {
      const document::LabelObject& o = object(i);
      const std::string format = document::typeCode(o.objectType()) == kCode2DTool
                                     ? readerFormat(kCode2DTool, barcode::storedCode(o.code2d().symbology))
                                     : "";
      if (format.empty() || format == "MaxiCode") continue;
      const QImage seen = shown().copy(
          inSight({o.points[0].x - 300, o.points[0].y - 300}, {o.points[1].x + 300, o.points[1].y + 300}));
      EXPECT_TRUE(decodeAs(seen, format).ok) << "the canvas shows no readable " << format;
    }
    std::vector<document::LayerEntry> saved(doc().objectList.begin() + (first - 1), doc().objectList.end());

    const fs::path file = fileIn(name);
    dialogs().answerFile(QString::fromStdString(file.string()));
    runMenu(window(), "另存为...");
    ASSERT_TRUE(fs::exists(file)) << "the save wrote no file";
    EXPECT_EQ(dialogs().messageTexts().size(), messages) << messagesOf(dialogs());
    runMenu(window(), "关闭(&C)");
    ASSERT_EQ(doc().documentOpen, 0);
    dialogs().answerFile(QString::fromStdString(file.string()));
    runMenu(window(), "打开(&O)");
    ASSERT_EQ(doc().documentOpen, 1);
    EXPECT_EQ(doc().documentModified, 0) << "opened and not changed";
    ASSERT_EQ(objects(), int(saved.size()));
    for (int i = 0; i < objects(); ++i) {
      SCOPED_TRACE(drawing[size_t(i)].type.toStdString() + " tool " +
                   std::to_string(drawing[size_t(i)].tool));
      const document::LabelObject& o = object(i + 1);
      const document::LabelObject& s = saved[size_t(i)].object;
      EXPECT_EQ(o.objectType(), s.objectType());
      EXPECT_EQ(o.points, s.points);
      EXPECT_EQ(o.barcode(), s.barcode());
      EXPECT_EQ(o.code2d().data, s.code2d().data);
      EXPECT_EQ(o.code2d().symbology, s.code2d().symbology);
      EXPECT_EQ(o.text().text, s.text().text);
    }

    const std::vector<fs::path> pdfs = printFromMenu(*program);
    ASSERT_EQ(pdfs.size(), 1u) << "one PDF from the built-in printer";
    EXPECT_EQ(doc().documentModified, 0) << "printing is no change";
    const PrintedPage printed = readPrintedPage(pdfs[0]);
    if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    for (int i = 1; i <= objects(); ++i) {
      const document::LabelObject& o = object(i);
      SCOPED_TRACE(drawing[size_t(i - 1)].type.toStdString() + " tool " +
                   std::to_string(document::typeCode(o.objectType())));
      if (o.objectType() == document::ObjectType::DataSource) continue;
      EXPECT_GT(darkPixels(printedObject(printed, 0, 0, o, 0)), 0) << "nothing printed";
      const int symbology = barcode::storedCode(
          document::typeCode(o.objectType()) == kBarcodeTool ? o.barcode().symbology : o.code2d().symbology);
      const std::string format = readerFormat(document::typeCode(o.objectType()), symbology);
      if (format.empty()) continue;
      const qb::test::Decoded decoded = decodeAs(printedObject(printed, 0, 0, o), format);
      EXPECT_TRUE(decoded.ok) << format << ": " << decoded.error;
      EXPECT_FALSE(decoded.text.empty());
    }
  }
};

// The barcodes in a column, one per 26 mm, each drawn 40 x 16 mm and given a
// symbology of the list.
std::vector<Drawn> barcodeColumn(const QStringList& types) {
  std::vector<Drawn> drawing;
  float y = 500;
  for (const QString& type : types) {
    drawing.push_back({kBarcodeTool, type, {500, y}, {4500, y + 1600}});
    y += 2600;
  }
  return drawing;
}

TEST_F(FreshStartToolsTest, EveryObjectTypeDrawsSavesAndPrints) {
  // The user's own picture, chosen in the file dialog the picture tool opens.
  const fs::path picture = fileIn("mark.png");
  QImage mark(64, 64, QImage::Format_RGB32);
  mark.fill(Qt::black);
  ASSERT_TRUE(mark.save(QString::fromStdString(picture.string())));
  dialogs().answerFile(QString::fromStdString(picture.string()));
  // Tables are not drawn by this designer: their button says so.
  const int steps = snapshots();
  for (size_t i = 0; i < app::drawToolButtons().size(); ++i)
    if (app::drawToolButtons()[i].tool == 11) app::selectDrawTool(window(), int(i));
  EXPECT_EQ(state().chosenTool, 0);
  EXPECT_EQ(dialogs().messageTexts(), std::vector<QString>{u("表格工具暂不可用。")});
  EXPECT_EQ(snapshots(), steps);
  // The other tools in the strip's order, three columns of boxes 40 x 25 mm.
  const int tools[] = {1, 12, 2, 3, 5, 13, 4, 6, 10, 7, 9};
  std::vector<Drawn> drawing;
  for (size_t i = 0; i < std::size(tools); ++i) {
    const float x = 1000 + float(i % 3) * 4500, y = 1000 + float(i / 3) * 3200;
    const int tool = tools[i];
    if (tool == 9)  // the data source stands beside the label, as its frame does
      drawing.push_back({tool, {}, {-6000, 1000}, {-3000, 3000}});
    else
      drawing.push_back({tool, {}, {x, y}, {x + 4000, y + 2500}});
  }
  drawSaveReopenAndPrint(drawing, "shapes.qbx");
}

TEST_F(FreshStartToolsTest, EveryLinearSymbologyDrawsSavesPrintsAndDecodes) {
  const QStringList types = typeList(editor::panel::条码类型组合框);
  ASSERT_GT(types.size(), 30);
  // Five to a label; each further label made with 新建.
  for (qsizetype start = 0; start < types.size(); start += 5) {
    SCOPED_TRACE("from " + types[start].toStdString());
    if (start > 0) newLabelFromMenu(window(), labelOfSize("150", "140"));
    drawSaveReopenAndPrint(barcodeColumn(types.mid(start, 5)),
                           ("barcodes-" + std::to_string(start) + ".qbx").c_str());
    if (HasFatalFailure()) return;
  }
}

TEST_F(FreshStartToolsTest, EveryTwoDimensionalSymbologyDrawsSavesPrintsAndDecodes) {
  const QStringList types = typeList(editor::panel::二维_条码类型组合框);
  ASSERT_EQ(types.size(), 8);
  std::vector<Drawn> drawing;
  for (qsizetype i = 0; i < types.size(); ++i) {
    const float x = 1000 + float(i % 2) * 7000, y = 1000 + float(i / 2) * 3300;
    drawing.push_back({kCode2DTool, types[i], {x, y}, {x + 2500, y + 2500}});
  }
  drawSaveReopenAndPrint(drawing, "codes.qbx");
}

// A small label, in sight at every zoom of the list.
class SmallLabelTest : public FreshStartToolsTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("40", "30")}; }
};

// The canvas draws a code with the routine the printer draws it with: for
// square and rectangular sizes, at every zoom of the list, a reader reads
// the same Data Matrix on the canvas as on the printed page.
TEST_F(SmallLabelTest, TheCanvasShowsTheDataMatrixThatPrintsAtEveryZoom) {
  chooseTool(kCode2DTool);
  drag(at(500, 500), at(2000, 2000));
  ASSERT_EQ(objects(), 1);
  pickItem(window(), qb::editor::panel::二维_条码类型组合框, u("Data Matrix"));
  typeKeysInto(window(), qb::editor::panel::二维_条码数字编辑框, u("QB-DM-0001 zoom"));
  QTest::keyClick(platform::findControl<QWidget>(window(), editor::panel::二维_条码数字编辑框),
                  Qt::Key_Return);
  ASSERT_EQ(object(1).code2d().data, "QB-DM-0001 zoom");
  for (const char* size : {"自动_正方形", "自动_长方形", "24 x 24", "12 x 36"}) {
    SCOPED_TRACE(size);
    pickItem(window(), qb::app::main_window::缩放组合框, u("100%"));
    clickToSelect(1, 100);
    pickItem(window(), qb::editor::panel::DataMatrix_大小, u(size));
    ASSERT_EQ(object(1).runtimeFlag, 1) << "the code did not encode";
    const std::vector<fs::path> pdfs = printFromMenu(*program);
    ASSERT_EQ(pdfs.size(), 1u);
    const PrintedPage printed = readPrintedPage(pdfs[0]);
    if (!printed.page.isNull()) {
      const test::Decoded onPaper = decodeAs(printedObject(printed, 0, 0, object(1)), "DataMatrix");
      ASSERT_TRUE(onPaper.ok) << onPaper.error;
      EXPECT_EQ(onPaper.text, "QB-DM-0001 zoom");
    }
    for (const char* zoom : {"75%", "100%", "150%", "200%", "250%", "300%", "350%", "400%"}) {
      SCOPED_TRACE(zoom);
      pickItem(window(), qb::app::main_window::缩放组合框, u(zoom));
      const QPoint away = at(-300, -300);
      moveTo(away);
      press(away);
      release(away);
      const document::LabelObject& o = object(1);
      const QImage seen = shown().copy(
          inSight({o.points[0].x - 300, o.points[0].y - 300}, {o.points[1].x + 300, o.points[1].y + 300}));
      const test::Decoded onCanvas = decodeAs(seen, "DataMatrix");
      EXPECT_TRUE(onCanvas.ok) << onCanvas.error;
      EXPECT_EQ(onCanvas.text, "QB-DM-0001 zoom");
    }
  }
}

// An EAN-13 shows its digits inside its own box: the handles hold them, the
// canvas shows nothing of the barcode below the box, and a box aligned to
// the label's top brings the digits with it. A new symbology's fresh box
// near the label's corner stays on the label.
TEST_F(SmallLabelTest, BarcodeDigitsStayInsideTheBoxAndTheBoxOnTheLabel) {
  chooseTool(kBarcodeTool);
  drag(at(200, 500), at(3800, 2000));
  ASSERT_EQ(objects(), 1);
  ASSERT_EQ(object(1).barcode().symbology, barcode::Symbology::Ean13);
  ASSERT_EQ(object(1).barcode().showText, 1) << "a new barcode shows its digits";
  const auto digitsInside = [this] {
    const QPoint away = at(-300, -300);
    moveTo(away);
    press(away);
    release(away);
    const document::LabelObject& o = object(1);
    const QRect box = inSight(o.points[0], o.points[1]);
    // The digits' line, the last 2 mm of the box, and the 2 mm under it.
    const int line = int(box.height() * 200 / (o.points[1].y - o.points[0].y));
    EXPECT_GT(darkPixels(shown().copy(box.left(), box.bottom() - line, box.width(), line)), 0) << "no digits";
    // Under the box, on the label: what the label shows there, white.
    const int labelBottom = at(0, doc().labelPage.height * 100).y();
    const QRect under(box.left(), box.bottom() + 2, box.width(),
                      std::min(line, labelBottom - box.bottom() - 3));
    if (under.height() > 0) {
      EXPECT_EQ(darkPixels(shown().copy(under)), 0) << "drawn below the box";
    }
  };
  digitsInside();
  clickToSelect(1, 100);
  QAction* pageTop = platform::findControl<QAction>(window(), app::main_window::工具条_页面顶对齐);
  ASSERT_NE(pageTop, nullptr);
  pageTop->trigger();
  EXPECT_FLOAT_EQ(object(1).points[0].y, 0);
  digitsInside();

  // Near the bottom-right corner, the type list's fresh box stays on the label.
  clickToSelect(1, 100);
  const QPoint grip = at(object(1).points[0].x + 300, object(1).points[0].y + 300);
  drag(grip, at(object(1).points[0].x + 1500, object(1).points[0].y + 1800));
  clickToSelect(1, 100);
  pickItem(window(), qb::editor::panel::条码类型组合框, u("UPC-A"));
  const auto& p = object(1).points;
  EXPECT_GE(std::min(p[0].x, p[1].x), 0);
  EXPECT_LE(std::max(p[0].x, p[1].x), 4000);
  EXPECT_GE(std::min(p[0].y, p[1].y), 0);
  EXPECT_LE(std::max(p[0].y, p[1].y), 3000);
  digitsInside();
}

}  // namespace
}  // namespace qb::apptest

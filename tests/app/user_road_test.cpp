// The user's road through the designer, from the program's own start-up on
// a fresh program folder: the label made in 新建标签, a text typed in the
// panel's 内容 box, an EAN-13, a QR Code and a Data Matrix drawn with the
// mouse and given their data in the panel, the EAN-13 counting as a serial,
// the text and the QR Code reading a CSV file bound through the wizard and
// the panel, undo and redo, 另存为, closed, reopened from the recent list,
// printed to the built-in PDF printer from the window and with -Print, and
// every symbol of the PDF decoded and every label's text found in it. Other
// roads: shapes moved and resized, the template library.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <fstream>

#include "app/canvas/design_canvas.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/import_settings_pickers_names.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/main_window_names.h"
#include "app/print_windows/print_settings_window_names.h"
#include "app/templates/template_panel_names.h"
#include "barcode/linear/check_digits.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "newlabel/new_label_window_names.h"
#include "newlabel/preview_canvas.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/run/print_command.h"
#include "support/app_fixture.h"
#include "support/decode.h"
#include "support/source_window_script.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace fs = std::filesystem;

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
std::string gbk(const char* utf8) { return platform::gbk(utf8); }

constexpr auto kEan13 = barcode::Symbology::Ean13;
constexpr auto kDataMatrix = barcode::Symbology::DataMatrix;

struct Shape {
  document::ObjectType type;
  std::array<document::DocPoint, 2> points;
  bool operator==(const Shape&) const = default;
};

std::vector<Shape> shapesOf(const document::LabelDocument& d) {
  std::vector<Shape> shapes;
  for (const document::LayerEntry& e : d.objectList)
    shapes.push_back({e.object.objectType(), e.object.points});
  return shapes;
}

// The records of the road's CSV file: a code and a name.
struct Item {
  const char* code;
  const char* name;
};
constexpr Item kItems[] = {{"QB-0001", "苹果"}, {"QB-0002", "梨"}, {"QB-0003", "葡萄"}, {"QB-0004", "橙"}};

fs::path writeItems(const fs::path& file, bool byteOrderMark) {
  std::ofstream out(file, std::ios::binary);
  if (byteOrderMark) out << "\xEF\xBB\xBF";
  for (const Item& item : kItems) out << item.code << "," << item.name << "\r\n";
  return file;
}

class RoadTest : public StartedProgramTest {
 protected:
  void saveShots(const char* name) {
    screenshot(window(), std::string(name) + "_window.png");
    if (const char* shots = std::getenv("QB_SCREENSHOTS"))
      shown().save(QString::fromUtf8(shots) + "/" + name + "_canvas.png");
  }
  // Types into a panel box and ends with `key` (Enter or Tab).
  void typeAndEnd(qb::platform::ControlName box, const char* text, Qt::Key key = Qt::Key_Return) {
    typeKeysInto(window(), box, u(text));
    QTest::keyClick(window().findChild<QWidget*>(box.text()), key);
    QApplication::processEvents();
  }
  // The wizard of the 数据库 page, which makes a text-file source of `csv`
  // and binds the object named `objectName` to the file's field `field`.
  void bindThroughTheWizard(const fs::path& csv, const std::string& objectName, int field) {
    makeCsvSourceInTheWizard(window(), csv, QString::fromStdString(platform::gbkToUtf8(objectName)), field,
                             "road");
  }
  const document::LayerEntry* sourceEntry() {
    for (const document::LayerEntry& e : doc().objectList)
      if (e.object.objectType() == document::ObjectType::DataSource) return &e;
    return nullptr;
  }
};

// The road's label: 60 x 40 mm, three across and seven down on A4.
class UserRoadTest : public RoadTest {
 protected:
  ProgramStart start() override {
    return {
        {}, [](QWidget& newLabel) {
          pickItem(newLabel, qb::newlabel::new_label_window::纸张组合框, u("A4"));
          typeKeysInto(newLabel, qb::newlabel::new_label_window::标签宽度框, u("60"));
          typeKeysInto(newLabel, qb::newlabel::new_label_window::标签高度框, u("40"));
          EXPECT_TRUE(platform::findControl<QCheckBox>(newLabel, newlabel::new_label_window::自动计算选择框)
                          ->isChecked());
          EXPECT_EQ(platform::findControl<QLineEdit>(newLabel, newlabel::new_label_window::打印列数)->text(),
                    u("3"));
          EXPECT_EQ(platform::findControl<QLineEdit>(newLabel, newlabel::new_label_window::打印行数)->text(),
                    u("7"));
          screenshot(newLabel, "road_new_label");
        }};
  }
};

TEST_F(UserRoadTest, FromANewLabelToPrintedAndDecodedPages) {
  ASSERT_TRUE(program->newLabelWindowShown());
  EXPECT_FLOAT_EQ(doc().labelPage.width, 60);
  EXPECT_FLOAT_EQ(doc().labelPage.height, 40);
  EXPECT_EQ(doc().labelSettings.columns, 3);
  EXPECT_EQ(doc().labelSettings.rows, 7);

  // A text, its words typed in the 内容 box and stored by Enter.
  chooseTool(10);
  drag(at(200, 200), at(3800, 900));
  ASSERT_EQ(objects(), 1);
  typeAndEnd(qb::editor::panel::高级字内容框, "Quilbar 苹果");
  EXPECT_EQ(object(1).text().text, gbk("Quilbar 苹果"));

  // An EAN-13 with its twelve digits typed, counting up as a serial.
  chooseTool(8);
  drag(at(200, 1100), at(3900, 3300));
  ASSERT_EQ(objects(), 2);
  ASSERT_EQ(object(2).barcode().symbology, kEan13);
  typeAndEnd(qb::editor::panel::条码数字编辑框, "6901234567892");
  EXPECT_EQ(object(2).barcode().data, "6901234567892");
  clickNamed(window(), qb::editor::panel::条码_流水号单选框);
  EXPECT_EQ(object(2).barcode().contentMode, 2);

  // A QR Code and a Data Matrix, their data typed into the code's box.
  chooseTool(14);
  drag(at(4200, 200), at(5700, 1700));
  ASSERT_EQ(objects(), 3);
  ASSERT_EQ(object(3).code2d().symbology, barcode::Symbology::QrCode);
  typeAndEnd(qb::editor::panel::二维_条码数字编辑框, "https://quilbar.example/road");
  EXPECT_EQ(object(3).code2d().data, "https://quilbar.example/road");
  chooseTool(14);
  drag(at(4300, 2300), at(5500, 3500));
  ASSERT_EQ(objects(), 4);
  pickItem(window(), qb::editor::panel::二维_条码类型组合框, u("Data Matrix"));
  ASSERT_EQ(object(4).code2d().symbology, kDataMatrix);
  typeAndEnd(qb::editor::panel::二维_条码数字编辑框, "QB-DM-0001");
  EXPECT_EQ(object(4).code2d().data, "QB-DM-0001");
  saveShots("road_drawn");

  // The text bound to the CSV file's names through the wizard, the QR Code
  // to its codes through the panel.
  const fs::path csv = writeItems(program->home() / "items.csv", false);
  bindThroughTheWizard(csv, doc().objectList[0].name, 2);
  ASSERT_EQ(objects(), 5);
  const document::LayerEntry* source = sourceEntry();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->object.dataSource().recordCount, 4);
  EXPECT_EQ(object(1).text().contentMode, 1);
  EXPECT_EQ(object(1).text().source.fieldNumber, 2);
  clickToSelect(3);
  clickNamed(window(), qb::editor::panel::二维码_数据库单选框);
  pickItem(window(), qb::editor::panel::二维_条码数据源组合框,
           QString::fromStdString(platform::gbkToUtf8(source->name)));
  pickItem(window(), qb::editor::panel::二维_条码字段组合框, u("字段 1"));
  EXPECT_EQ(object(3).code2d().contentMode, 1);
  EXPECT_EQ(object(3).code2d().source.fieldNumber, 1);
  saveShots("road_bound");

  // Undo takes the QR Code's field back, redo brings it again.
  const document::LabelDocument bound = doc();
  runMenu(window(), "撤消(&U)");
  EXPECT_EQ(object(3).code2d().source.fieldNumber, 0);
  runMenu(window(), "重做(&R)");
  EXPECT_EQ(object(3).code2d().source.fieldNumber, 1);
  EXPECT_EQ(shapesOf(doc()), shapesOf(bound));

  // Saved under a name, closed without a question, opened from the recent list.
  const fs::path file = program->home() / "road.qbx";
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "另存为...");
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(doc().documentModified, 0);
  runMenu(window(), "关闭(&C)");
  EXPECT_EQ(doc().documentOpen, 0);
  EXPECT_TRUE(dialogs().messageTexts().empty()) << messagesOf(dialogs());
  QAction* recent = window().menuAction(u("Recent1"));
  ASSERT_TRUE(recent->isVisible());
  EXPECT_EQ(recent->text(), u("&1 road"));
  recent->trigger();
  QApplication::processEvents();
  ASSERT_EQ(doc().documentOpen, 1);
  EXPECT_EQ(shapesOf(doc()), shapesOf(bound));
  saveShots("road_reopened");

  // Printed from the 打印 menu: one label a record, each decoding to its own values.
  const std::vector<fs::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u);
  const PrintedPage printed = readPrintedPage(pdfs[0]);
  if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const std::string start = object(2).barcode().data.substr(0, 12);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE("label " + std::to_string(n + 1));
    const int row = n / 3, column = n % 3;
    std::string digits = std::to_string(std::stoll(start) + n);
    digits.insert(0, 12 - digits.size(), '0');
    struct Symbol {
      int index;
      const char* format;
      std::string text;
    } symbols[] = {{2, "EAN13", digits + barcode::computeCheckDigit(kEan13, digits, 0)},
                   {3, "QRCode", kItems[n].code},
                   {4, "DataMatrix", "QB-DM-0001"}};
    for (const Symbol& s : symbols) {
      const test::Decoded d = decodeAs(printedObject(printed, row, column, object(s.index)), s.format);
      ASSERT_TRUE(d.ok) << s.format << ": " << d.error;
      EXPECT_EQ(d.text, s.text) << s.format;
    }
    EXPECT_NE(printed.text.find(kItems[n].name), std::string::npos) << kItems[n].name;
  }

  // The same label printed by the program run from a script with -Print.
  QProcess script;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(program->home().string() + "-script"));
  fs::create_directories(program->home().string() + "-script");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  script.setProcessEnvironment(environment);
  script.start(QString::fromUtf8(QB_QUILBAR_PROGRAM), {"-Print", QString::fromStdString(file.string())});
  ASSERT_TRUE(script.waitForFinished(120000));
  EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
  std::vector<fs::path> all;
  for (const auto& entry : fs::directory_iterator(print::pdfFolder())) all.push_back(entry.path());
  ASSERT_EQ(all.size(), 2u) << "the window's PDF and the script's";
  const fs::path scripted = all[0] == pdfs[0] ? all[1] : all[0];
  const PrintedPage again = readPrintedPage(scripted);
  for (int n = 0; n < 4; ++n) {
    const test::Decoded qr = decodeAs(printedObject(again, n / 3, n % 3, object(3)), "QRCode");
    ASSERT_TRUE(qr.ok) << qr.error;
    EXPECT_EQ(qr.text, kItems[n].code);
    EXPECT_NE(again.text.find(kItems[n].name), std::string::npos) << kItems[n].name;
  }
}

// A CSV file saved with or without a byte-order mark reads as UTF-8; its
// names print on their labels, the canvas shows the first of them.
TEST_F(UserRoadTest, CsvFilesWithAndWithoutAByteOrderMarkPrintTheirNames) {
  for (bool mark : {false, true}) {
    SCOPED_TRACE(mark ? "with a byte-order mark" : "without");
    if (mark) newLabelFromMenu(window(), labelOfSize("60", "40"));
    chooseTool(10);
    drag(at(200, 200), at(3800, 900));
    ASSERT_EQ(objects(), 1);
    const fs::path csv = writeItems(program->home() / (mark ? "marked.csv" : "plain.csv"), mark);
    bindThroughTheWizard(csv, doc().objectList[0].name, 2);
    ASSERT_EQ(object(1).text().source.fieldNumber, 2);
    const std::vector<fs::path> pdfs = printFromMenu(*program);
    ASSERT_EQ(pdfs.size(), 1u);
    const PrintedPage printed = readPrintedPage(pdfs[0]);
    if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    for (const Item& item : kItems) EXPECT_NE(printed.text.find(item.name), std::string::npos) << item.name;
    EXPECT_EQ(printed.text.find("QB-000"), std::string::npos) << "the other column printed";
    dialogs().answerMessage(platform::MessageAnswer::No);
    runMenu(window(), "关闭(&C)");
  }
}

// A text first counting as a serial, then bound to a CSV field: its grey
// 内容 box shows what the canvas shows of the binding (the first record's
// value), after the wizard, after another field is chosen in the panel and
// after the text is selected again, never the serial's "000001" left over.
TEST_F(UserRoadTest, ABoundTextsContentBoxShowsItsFieldAfterEveryChange) {
  chooseTool(10);
  drag(at(200, 200), at(3800, 900));
  ASSERT_EQ(objects(), 1);
  clickNamed(window(), qb::editor::panel::高级_流水号文本单选框2);
  ASSERT_EQ(object(1).text().contentMode, 2);
  auto* box = platform::findControl<QTextEdit>(window(), editor::panel::高级字内容框);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), u("000001"));
  chooseTool(3);
  drag(at(200, 1500), at(1500, 2500));
  ASSERT_EQ(objects(), 2);
  const fs::path csv = writeItems(program->home() / "items.csv", false);
  bindThroughTheWizard(csv, doc().objectList[0].name, 2);
  ASSERT_EQ(object(1).text().contentMode, 1);
  clickToSelect(2);
  clickToSelect(1, 50);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->toPlainText(), u("苹果"));
  const document::LayerEntry* source = sourceEntry();
  ASSERT_NE(source, nullptr);
  pickItem(window(), qb::editor::panel::高级文字_数据源组合框,
           QString::fromStdString(platform::gbkToUtf8(source->name)));
  pickItem(window(), qb::editor::panel::高级文字_字段组合框, u("字段 1"));
  ASSERT_EQ(object(1).text().source.fieldNumber, 1);
  EXPECT_EQ(box->toPlainText(), u("QB-0001")) << "the box follows the field chosen";
  clickToSelect(2);
  clickToSelect(1, 50);
  EXPECT_EQ(box->toPlainText(), u("QB-0001")) << "and shows it when the text is selected again";
}

// The text page's 内容 box stores what was typed when the user presses
// Enter, goes on with Tab, or clicks elsewhere; Enter and Tab are not typed
// into the text, and each store is one undo step.
TEST_F(UserRoadTest, TheTextBoxStoresOnEnterTabAndLeavingTheBox) {
  chooseTool(10);
  drag(at(200, 200), at(3800, 900));
  ASSERT_EQ(objects(), 1);
  auto* box = platform::findControl<QTextEdit>(window(), editor::panel::高级字内容框);
  ASSERT_NE(box, nullptr);
  struct Way {
    const char* name;
    const char* text;
    bool leavesTheBox;
    std::function<void()> end;
  } ways[] = {
      {"Enter", "按回车", false, [box] { QTest::keyClick(box, Qt::Key_Return); }},
      {"Tab", "按制表", true, [box] { QTest::keyClick(box, Qt::Key_Tab); }},
      {"a click on the canvas", "点画布", true,
       [this] { QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(5000, 3500)); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    clickToSelect(1);
    const int steps = snapshots();
    typeKeysInto(window(), qb::editor::panel::高级字内容框, u(way.text));
    way.end();
    QApplication::processEvents();
    EXPECT_EQ(object(1).text().text, gbk(way.text));
    EXPECT_EQ(box->toPlainText(), u(way.text)) << "nothing typed into the box by the key";
    EXPECT_EQ(snapshots(), steps + 1);
    EXPECT_EQ(box->hasFocus(), !way.leavesTheBox);
  }
  // Selected again, the box shows the stored text.
  clickToSelect(1);
  EXPECT_EQ(box->toPlainText(), u("点画布"));
}

// 全选 selects without changing the label: no undo step, no modified flag,
// and 新建 asks nothing afterwards.
TEST_F(UserRoadTest, SelectingAllIsNoChange) {
  chooseTool(3);
  drag(at(500, 500), at(2500, 2500));
  dialogs().answerFile(QString::fromStdString((program->home() / "one.qbx").string()));
  runMenu(window(), "另存为...");
  ASSERT_EQ(doc().documentModified, 0);
  const int steps = snapshots();
  for (const char* entry : {"全选(&A)", "反选(&E)", "全选(&A)"}) runMenu(window(), entry);
  EXPECT_EQ(snapshots(), steps);
  EXPECT_EQ(doc().documentModified, 0);
  newLabelFromMenu(window(), labelOfSize("60", "40"));
  EXPECT_TRUE(dialogs().messageTexts().empty()) << "the save question was asked";
  EXPECT_EQ(objects(), 0);
}

// Undo and redo show the object they restore in the panel: its data box and
// its size, not what the panel held before nor the label page's size.
TEST_F(UserRoadTest, UndoAndRedoShowTheRestoredObjectInThePanel) {
  const auto shown = [this](qb::platform::ControlName name) {
    QWidget* box = window().control(name);
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(box)) return text->toPlainText();
    ADD_FAILURE() << "no box " << name;
    return QString();
  };
  struct Case {
    const char* kind;
    int tool;
    QRect drawn;
    qb::platform::ControlName box;
    const char* first;
    const char* second;
  } cases[] = {
      {"text", 10, {200, 200, 3000, 700}, qb::editor::panel::高级字内容框, "第一行", "第二行"},
      {"EAN-13",
       8,
       {200, 1100, 3700, 2200},
       qb::editor::panel::条码数字编辑框,
       "6901234567892",
       "4006381333931"},
      {"QR Code", 14, {4200, 200, 1500, 1500}, qb::editor::panel::二维_条码数字编辑框, "first", "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    chooseTool(c.tool);
    drag(at(c.drawn.left(), c.drawn.top()), at(c.drawn.right(), c.drawn.bottom()));
    typeAndEnd(c.box, c.first);
    const QString width = shown(qb::app::main_window::属性_总宽框),
                  height = shown(qb::app::main_window::属性_总高框);
    typeAndEnd(c.box, c.second);
    runMenu(window(), "撤消(&U)");
    EXPECT_EQ(shown(c.box), u(c.first));
    EXPECT_EQ(shown(qb::app::main_window::属性_总宽框), width);
    EXPECT_EQ(shown(qb::app::main_window::属性_总高框), height);
    runMenu(window(), "重做(&R)");
    EXPECT_EQ(shown(c.box), u(c.second));
  }
  // The last restored object keeps its data when the user goes on typing elsewhere.
  clickToSelect(1);
  EXPECT_EQ(shown(qb::editor::panel::高级字内容框), u("第二行"));
}

// A label of 100 x 60 mm, one to an A4 page.
class DrawingRoadTest : public RoadTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "60")}; }
  // The bottom-right handle, 240 canvas units off the marked box's corner.
  QPoint bottomRightHandle(const document::LabelObject& o) {
    const render::MmPoint origin = window().designCanvas().view().canvasOrigin();
    const double z = doc().zoomFactor;
    return atCanvas(o.points[1].x * z + origin.x + 240, o.points[1].y * z + origin.y + 240);
  }
};

TEST_F(DrawingRoadTest, DrawMoveResizeUndoSaveReopenPrintAndDecode) {
  // Four objects drawn with the mouse, one undo step each.
  const int start = snapshots();
  chooseTool(10);
  drag(at(500, 400), at(4000, 1200));
  chooseTool(3);
  drag(at(500, 1500), at(3000, 2600));
  chooseTool(8);
  drag(at(500, 3000), at(4500, 5300));
  chooseTool(14);
  const QPoint qrFrom = at(6000, 600), qrTo = at(8500, 3000);
  moveTo(qrFrom);
  press(qrFrom);
  moveTo(qrTo, {}, Qt::LeftButton);
  QApplication::processEvents();
  saveShots("road_drawing_qr");
  release(qrTo);
  saveShots("road_drawn_shapes");
  ASSERT_EQ(objects(), 4);
  EXPECT_EQ(object(1).objectType(), document::ObjectType::Text);
  EXPECT_EQ(object(2).objectType(), document::ObjectType::Rectangle);
  ASSERT_EQ(object(3).objectType(), document::ObjectType::Barcode);
  EXPECT_EQ(object(3).barcode().symbology, kEan13);
  ASSERT_EQ(object(4).objectType(), document::ObjectType::Code2D);
  EXPECT_EQ(object(4).code2d().symbology, barcode::Symbology::QrCode);
  EXPECT_EQ(snapshots(), start + 4);

  // The rectangle moved 30 pixels right and 10 down.
  clickToSelect(2);
  const auto box = object(2).points;
  const QPoint grip = at(box[0].x + 600, box[0].y + 400);
  drag(grip, grip + QPoint(30, 10));
  EXPECT_NEAR(object(2).points[0].x - box[0].x, 30 * unitsPerPixel(), unitsPerPixel());
  EXPECT_NEAR(object(2).points[1].y - box[1].y, 10 * unitsPerPixel(), unitsPerPixel());
  EXPECT_EQ(snapshots(), start + 5);

  // The QR Code made bigger by its corner: whole modules, still square.
  clickToSelect(4);
  const auto before = object(4).points;
  const float moduleBefore = object(4).code2d().moduleSize;
  const QPoint handle = bottomRightHandle(object(4));
  moveTo(handle);
  ASSERT_EQ(state().hoverHandle, render::kBottomRightHandle);
  press(handle);
  moveTo(handle + QPoint(40, 40), {}, Qt::LeftButton);
  saveShots("road_resizing_qr");
  release(handle + QPoint(40, 40));
  const auto after = object(4).points;
  EXPECT_GT(object(4).code2d().moduleSize, moduleBefore);
  EXPECT_GT(after[1].x - after[0].x, before[1].x - before[0].x);
  EXPECT_NEAR(after[1].x - after[0].x, after[1].y - after[0].y, 1.0);
  EXPECT_EQ(snapshots(), start + 6);

  // Undo takes the resize back, redo brings it again.
  const std::vector<Shape> resized = shapesOf(doc());
  runMenu(window(), "撤消(&U)");
  EXPECT_EQ(object(4).points, before);
  runMenu(window(), "重做(&R)");
  EXPECT_EQ(shapesOf(doc()), resized);

  // Saved and opened again: the same objects in the same places.
  const fs::path file = program->home() / "shapes.qbx";
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "保存(&S)");
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "打开(&O)");
  EXPECT_EQ(shapesOf(doc()), resized);
  const std::string eanData = platform::gbkToUtf8(object(3).barcode().data);
  const std::string qrData = platform::gbkToUtf8(object(4).code2d().data);
  saveShots("road_reopened_shapes");

  // Printed to the built-in PDF printer, every code decodes from the page.
  const std::vector<fs::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u);
  const PrintedPage printed = readPrintedPage(pdfs[0]);
  if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  struct Symbol {
    int index;
    const char* format;
    std::string text;
  } symbols[] = {{3, "EAN13", eanData}, {4, "QRCode", qrData}};
  for (const Symbol& s : symbols) {
    SCOPED_TRACE(s.format);
    const test::Decoded d = decodeAs(printedObject(printed, 0, 0, object(s.index)), s.format);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.text.substr(0, s.text.size()), s.text);
    EXPECT_FALSE(d.text.empty());
  }
  // The text and the rectangle left ink where they stand.
  for (int index : {1, 2}) EXPECT_GT(darkPixels(printedObject(printed, 0, 0, object(index), 30)), 0) << index;
  EXPECT_NE(printed.text.find(platform::gbkToUtf8(object(1).text().text)), std::string::npos);
}

// The label kept in the template library: saved there from the 模板 page,
// closed, previewed and opened again from the tree, changed and closed
// without saving, reopened from the recent-file list as it was kept, and
// printed.
TEST_F(DrawingRoadTest, LabelKeptAsATemplateComesBackFromTheLibraryAndTheRecentList) {
  chooseTool(14);
  drag(at(3000, 1000), at(5500, 3400));
  ASSERT_EQ(objects(), 1);
  const std::vector<Shape> drawn = shapesOf(doc());
  const std::string qrData = platform::gbkToUtf8(object(1).code2d().data);

  auto* panel = platform::findControl<QTabWidget>(window(), editor::main_window::总选择夹);
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(2).center());
  auto* tree = platform::findControl<QTreeWidget>(window(), app::template_panel::模板树型框);
  const auto click = [tree](const QString& caption, bool twice = false) {
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    for (QTreeWidgetItem* above = found[0]->parent(); above; above = above->parent())
      above->setExpanded(true);
    const QPoint centre = tree->visualItemRect(found[0]).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    if (twice) QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
  };
  click(u("_画条码图形"));
  dialogs().answerInput(u("货架二维码"));
  clickNamed(window(), qb::app::template_panel::保存当前标签为模板按钮);
  ASSERT_FALSE(doc().currentFilePath.empty());
  const fs::path kept = platform::toNativePath(doc().currentFilePath);
  EXPECT_EQ(kept.filename(), "货架二维码.qbx");
  ASSERT_TRUE(fs::exists(kept));
  EXPECT_EQ(doc().documentModified, 0);

  // Closed without a question: it was just saved.
  runMenu(window(), "关闭(&C)");
  EXPECT_EQ(doc().documentOpen, 0);
  EXPECT_TRUE(dialogs().messageTexts().empty());

  // The preview draws it and leaves the designer empty; a double click opens it.
  click(u("货架二维码.qbx"));
  EXPECT_FALSE(platform::findControl<newlabel::PreviewCanvas>(window(), app::template_panel::模板画板1)
                   ->shownImage()
                   .isNull());
  EXPECT_EQ(doc().documentOpen, 0);
  EXPECT_EQ(objects(), 0);
  click(u("货架二维码.qbx"), true);
  EXPECT_EQ(doc().documentOpen, 1);
  EXPECT_EQ(platform::toNativePath(doc().currentFilePath), kept);
  EXPECT_EQ(shapesOf(doc()), drawn);

  // A rectangle drawn, then closed without saving it.
  chooseTool(3);
  drag(at(500, 500), at(2500, 2500));
  ASSERT_EQ(objects(), 2);
  dialogs().answerMessage(platform::MessageAnswer::No);
  runMenu(window(), "关闭(&C)");
  EXPECT_EQ(dialogs().messageTexts().size(), 1u);  // the save question, answered No
  EXPECT_EQ(doc().documentOpen, 0);

  // The recent list holds the template; it opens as it was kept.
  QAction* recent = window().menuAction(u("Recent1"));
  ASSERT_TRUE(recent->isVisible());
  EXPECT_EQ(recent->text(), u("&1 货架二维码"));
  recent->trigger();
  QApplication::processEvents();
  EXPECT_EQ(platform::toNativePath(doc().currentFilePath), kept);
  EXPECT_EQ(shapesOf(doc()), drawn);
  saveShots("road_template_reopened");

  const std::vector<fs::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u);
  const PrintedPage printed = readPrintedPage(pdfs[0]);
  if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const test::Decoded decoded = decodeAs(printedObject(printed, 0, 0, object(1)), "QRCode");
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text, qrData);
}

}  // namespace
}  // namespace qb::apptest

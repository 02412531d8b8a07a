// What a content page's field list shows, in the started program, after
// every road to a binding a user takes: a text, a paragraph, an EAN-13, a QR
// Code and a picture drawn with the mouse and bound to the fields of a CSV
// file through their own 数据库 pages (the radio, the source, no field, a
// first field, another field, "＠不连接"), through the wizard's 完成, with a
// source added after the objects, by undo and redo, and after saving and
// reopening. After each a field shown is the field stored, and the printed
// labels carry the stored bindings' rows. The combined-data window's field
// list waits for a pick as well, and a picture that waits for its field
// keeps its file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/main_window_names.h"
#include "barcode/linear/check_digits.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"
#include "support/decode.h"
#include "support/program_windows.h"
#include "support/source_window_script.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace panel = qb::editor::panel;

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The rows of the CSV file: an EAN-13's twelve digits, a name, a note and
// a picture (dark or light).
struct Row {
  const char* digits;
  const char* name;
  const char* note;
  bool darkPicture;
};
constexpr Row kRows[] = {{"690123456789", "苹果", "甜", true},
                         {"690123456790", "香梨", "脆", false},
                         {"690123456791", "葡萄", "酸", true}};

std::string ean13(const char* digits) {
  return digits + barcode::computeCheckDigit(barcode::Symbology::Ean13, digits, 0);
}

// A picture file of one colour.
fs::path writePicture(const fs::path& file, bool dark) {
  QImage picture(80, 80, QImage::Format_RGB32);
  picture.fill(dark ? Qt::black : Qt::white);
  EXPECT_TRUE(picture.save(QString::fromStdString(file.string())));
  return file;
}

fs::path writeRows(const fs::path& folder) {
  const fs::path dark = writePicture(folder / "dark.png", true);
  const fs::path light = writePicture(folder / "light.png", false);
  const fs::path csv = folder / "stock.csv";
  std::ofstream out(csv, std::ios::binary);
  for (const Row& row : kRows)
    out << ean13(row.digits) << "," << row.name << "," << row.note << ","
        << (row.darkPicture ? dark : light).string() << "\r\n";
  return csv;
}

// What an object's record holds of its binding.
struct Binding {
  bool bound = false;
  std::string sourceName, fieldName;  // GBK
  int fieldNumber = 0;
};

Binding bindingOf(const document::LabelObject& o) {
  switch (o.objectType()) {
    case document::ObjectType::Text:
      return {o.text().contentMode == 1, o.text().source.sourceName, o.text().source.fieldName,
              o.text().source.fieldNumber};
    case document::ObjectType::Paragraph:
      return {o.paragraph().contentMode == 1, o.paragraph().source.sourceName, o.paragraph().source.fieldName,
              o.paragraph().source.fieldNumber};
    case document::ObjectType::Barcode:
      return {o.barcode().contentMode == 1, o.barcode().source.sourceName, o.barcode().source.fieldName,
              o.barcode().source.fieldNumber};
    case document::ObjectType::Code2D:
      return {o.code2d().contentMode == 1, o.code2d().source.sourceName, o.code2d().source.fieldName,
              o.code2d().source.fieldNumber};
    case document::ObjectType::Picture:
      return {o.picture().sourceKind == int(document::PictureSourceKind::SourceField) &&
                  !o.picture().fieldName.empty(),
              o.picture().sourceName, o.picture().fieldName, o.picture().fieldNumber};
    default:
      return {};
  }
}

// One bindable kind: where it is drawn, its page's controls and the fields
// the roads pick (from 1): first `other`, then `final`, which it prints.
struct Kind {
  const char* name;
  int tool;
  document::DocPoint from, to;
  platform::ControlName radio, sources, fields;
  int other, final;
};
const Kind kKinds[] = {
    {"text",
     10,
     {300, 300},
     {4500, 1100},
     panel::高级_数据源文本单选框5,
     panel::高级文字_数据源组合框,
     panel::高级文字_字段组合框,
     3,
     2},
    {"paragraph",
     6,
     {300, 1400},
     {4500, 2600},
     panel::段落_数据库单选框,
     panel::段落_数据源组合框,
     panel::段落_字段组合框,
     2,
     3},
    {"ean13",
     8,
     {300, 2900},
     {4500, 5500},
     panel::条码_数据库单选框,
     panel::条码数据源组合框,
     panel::条码字段组合框,
     2,
     1},
    {"qr_code",
     14,
     {5000, 300},
     {7500, 2800},
     panel::二维码_数据库单选框,
     panel::二维_条码数据源组合框,
     panel::二维_条码字段组合框,
     3,
     1},
    {"picture",
     7,
     {5000, 3200},
     {7000, 5200},
     panel::图片数据库单选框,
     panel::图片_数据源组合框,
     panel::图片_字段组合框,
     2,
     4},
};

QString fieldName(int field) { return u("字段 ") + QString::number(field); }

class BoundFieldsTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("80", "60")}; }

  QComboBox* combo(platform::ControlName name) {
    auto* c = window().control<QComboBox>(name);
    EXPECT_NE(c, nullptr) << name.utf8();
    return c;
  }
  // The field the list shows; empty when it shows none.
  QString shownField(const Kind& k) {
    QComboBox* fields = combo(k.fields);
    return fields->currentIndex() >= 0 ? fields->currentText() : QString();
  }
  // A field shown is the field stored; `filled`: the page was just filled
  // from the object, so a bound object shows its field.
  void expectShownIsStored(const Kind& k, int index, bool filled, const char* road) {
    SCOPED_TRACE(std::string(k.name) + ", " + road);
    const Binding b = bindingOf(object(index));
    const QString shown = shownField(k);
    if (!shown.isEmpty()) {
      EXPECT_TRUE(b.bound) << "the list shows " << shown.toStdString() << ", nothing is bound";
      EXPECT_EQ(shown.toStdString(), platform::gbkToUtf8(b.fieldName));
      EXPECT_EQ(combo(k.sources)->currentText().toStdString(), platform::gbkToUtf8(b.sourceName));
    }
    if (filled && b.bound) {
      EXPECT_EQ(shown.toStdString(), platform::gbkToUtf8(b.fieldName)) << "the page shows the field stored";
    }
  }
  void draw(const Kind& k, const fs::path& picture) {
    if (k.tool == 7) dialogs().answerFile(QString::fromStdString(picture.string()));
    chooseTool(k.tool);
    drag(at(k.from.x, k.from.y), at(k.to.x, k.to.y));
    if (k.tool == 6) {
      // A new paragraph opens its editor in place: a word, then a click beside the label.
      auto* editor = platform::findControl<QTextEdit>(window(), app::main_window::文字编辑框);
      ASSERT_TRUE(editor && editor->isVisible());
      typeText(editor, u("说明"));
      const QPoint beside = at(-2000, -2000);
      moveTo(beside);
      press(beside);
      release(beside);
    }
  }
  QString sourceName(int index) {
    return QString::fromStdString(platform::gbkToUtf8(doc().objectList[size_t(index - 1)].name));
  }
  // Selects `index` by way of another object, so that the page is filled anew.
  void reselect(int index, int other) {
    clickToSelect(other);
    clickToSelect(index);
  }
};

// Every kind along every road; the labels printed at the end carry each
// object's stored binding: the barcode and the QR Code the digits of their
// record, the text its name, the paragraph its note, the picture its file.
TEST_F(BoundFieldsTest, AFieldShownIsTheFieldStoredAfterEveryRoad) {
  const fs::path csv = writeRows(program->home());
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    SCOPED_TRACE(kKinds[i].name);
    draw(kKinds[i], program->home() / "dark.png");
    ASSERT_EQ(objects(), int(i + 1));
  }
  // The wizard, after the objects: the text is bound to its names on 完成.
  const QString textName = QString::fromStdString(platform::gbkToUtf8(doc().objectList[0].name));
  makeCsvSourceInTheWizard(window(), csv, textName, 2, "bound_fields");
  const int source = objects();
  ASSERT_EQ(source, 6);
  EXPECT_TRUE(bindingOf(object(1)).bound);
  clickToSelect(1);
  expectShownIsStored(kKinds[0], 1, true, "the wizard's 完成");

  for (int i = 0; i < int(std::size(kKinds)); ++i) {
    const Kind& k = kKinds[i];
    const int index = i + 1;
    SCOPED_TRACE(k.name);
    reselect(index, index == 1 ? 2 : 1);
    expectShownIsStored(k, index, true, "selected");
    const Binding before = bindingOf(object(index));
    clickNamed(window(), k.radio);
    expectShownIsStored(k, index, false, "the 数据库 radio");
    EXPECT_EQ(bindingOf(object(index)).bound, before.bound) << "the radio binds nothing";
    pickItem(window(), k.sources, sourceName(source));
    EXPECT_EQ(combo(k.fields)->count(), 4) << "the source's fields are listed";
    EXPECT_EQ(shownField(k), QString()) << "no field until one is picked";
    expectShownIsStored(k, index, false, "the source, no field");
    pickItem(window(), k.fields, fieldName(k.other));
    EXPECT_EQ(bindingOf(object(index)).fieldNumber, k.other);
    expectShownIsStored(k, index, false, "a first field");
    pickItem(window(), k.fields, fieldName(k.final));
    EXPECT_EQ(bindingOf(object(index)).fieldNumber, k.final);
    expectShownIsStored(k, index, false, "another field");
    reselect(index, index == 1 ? 2 : 1);
    expectShownIsStored(k, index, true, "selected again");
    runMenu(window(), "撤消(&U)");
    EXPECT_EQ(bindingOf(object(index)).fieldNumber, k.other);
    expectShownIsStored(k, index, false, "undo");
    runMenu(window(), "重做(&R)");
    EXPECT_EQ(bindingOf(object(index)).fieldNumber, k.final);
    expectShownIsStored(k, index, false, "redo");
    reselect(index, index == 1 ? 2 : 1);
    expectShownIsStored(k, index, true, "selected after redo");
    // "＠不连接" lets the field go; the source chosen again shows none.
    if (k.tool != 7) clickNamed(window(), k.radio);
    pickItem(window(), k.sources, combo(k.sources)->itemText(0));
    EXPECT_EQ(shownField(k), QString());
    EXPECT_FALSE(bindingOf(object(index)).bound);
    pickItem(window(), k.sources, sourceName(source));
    expectShownIsStored(k, index, false, "the source again, no field");
    EXPECT_FALSE(bindingOf(object(index)).bound);
    pickItem(window(), k.fields, fieldName(k.final));
    EXPECT_TRUE(bindingOf(object(index)).bound);
  }

  // A source added after the bindings: the lists are filled anew, and each
  // object shows its own field when it is selected.
  makeCsvSourceInTheWizard(window(), csv);
  ASSERT_EQ(objects(), 7);
  for (int i = 0; i < int(std::size(kKinds)); ++i) {
    clickToSelect(i + 1);
    expectShownIsStored(kKinds[i], i + 1, true, "a source added after");
  }

  // Saved, closed and opened again.
  const fs::path file = program->home() / "stock.qbx";
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "另存为...");
  ASSERT_TRUE(fs::exists(file));
  runMenu(window(), "关闭(&C)");
  ASSERT_EQ(doc().documentOpen, 0);
  QAction* recent = window().menuAction(u("Recent1"));
  ASSERT_NE(recent, nullptr);
  recent->trigger();
  QApplication::processEvents();
  ASSERT_EQ(doc().documentOpen, 1);
  for (int i = 0; i < int(std::size(kKinds)); ++i) {
    const Kind& k = kKinds[i];
    clickToSelect(i + 1);
    expectShownIsStored(k, i + 1, true, "reopened");
    EXPECT_EQ(bindingOf(object(i + 1)).fieldNumber, k.final) << k.name;
  }

  // Printed: one label a row, each carrying its row.
  const std::vector<fs::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u) << messagesOf(dialogs());
  const int columns = doc().labelSettings.columns;
  ASSERT_GE(columns, 1);
  for (int n = 0; n < int(std::size(kRows)); ++n) {
    SCOPED_TRACE("label " + std::to_string(n + 1));
    const Row& row = kRows[n];
    const PrintedPage printed = readPrintedPage(pdfs[0]);
    if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const int r = n / columns, c = n % columns;
    const test::Decoded bar = decodeAs(printedObject(printed, r, c, object(3)), "EAN13");
    ASSERT_TRUE(bar.ok) << bar.error;
    EXPECT_EQ(bar.text, ean13(row.digits));
    const test::Decoded qr = decodeAs(printedObject(printed, r, c, object(4)), "QRCode");
    ASSERT_TRUE(qr.ok) << qr.error;
    EXPECT_EQ(qr.text, ean13(row.digits));
    EXPECT_NE(printed.text.find(row.name), std::string::npos) << row.name;
    EXPECT_NE(printed.text.find(row.note), std::string::npos) << row.note;
    const QImage picture = printedObject(printed, r, c, object(5), -200);
    const int dark = darkPixels(picture);
    if (row.darkPicture) {
      EXPECT_GT(dark, picture.width() * picture.height() / 2) << "the dark picture";
    } else {
      EXPECT_LT(dark, picture.width() * picture.height() / 20) << "the light picture";
    }
  }
}

// The combined-data window's field list: a source chosen shows its fields
// and none of them until the user picks one, and 添加 without a pick is
// refused as a choice not made.
TEST_F(BoundFieldsTest, TheCombinedDataWindowWaitsForAFieldToBePicked) {
  const fs::path csv = writeRows(program->home());
  draw(kKinds[0], {});
  makeCsvSourceInTheWizard(window(), csv);
  const int source = objects();
  clickToSelect(1);
  clickNamed(window(), panel::高级文字_组合数据单选框);
  namespace names = editor::combined_data_window;
  const bool shown = answerModalWindow(
      "组合数据设置", [this] { clickNamed(window(), panel::组合设置按钮_高级文字); },
      [this, source](QDialog& w) {
        clickInWindow(w, names::单选框3_数据库);
        pickItem(w, names::组合_数据源组合框, sourceName(source));
        auto* fields = platform::findControl<QComboBox>(w, names::组合_字段组合框);
        ASSERT_NE(fields, nullptr);
        EXPECT_EQ(fields->count(), 4);
        EXPECT_EQ(fields->currentIndex(), -1) << "no field until one is picked";
        const size_t messages = dialogs().messageTexts().size();
        clickInWindow(w, names::添加);
        ASSERT_EQ(dialogs().messageTexts().size(), messages + 1);
        EXPECT_EQ(dialogs().messageTexts().back(), u("数据源或字段选择无效！"));
        pickItem(fields, fieldName(2));
        clickInWindow(w, names::添加);
        EXPECT_EQ(dialogs().messageTexts().size(), messages + 1) << "a picked field is added";
        clickInWindow(w, names::确认);
      });
  ASSERT_TRUE(shown);
  const document::TextSettings& t = object(1).text();
  EXPECT_EQ(t.contentMode, 6);
  ASSERT_EQ(t.combinedElements.size(), 1u);
  EXPECT_EQ(t.combinedElements[0].source.fieldName, platform::gbk("字段 2"));
  EXPECT_EQ(t.combinedElements[0].source.fieldNumber, 2);
}

// A linked picture whose 数据库方式 waits for a field: the aspect lock or a
// mirror clicked meanwhile keeps the picture's file, and the page shows the
// file and the radio of the source the picture has; only a field picked
// makes it a picture from a field.
TEST_F(BoundFieldsTest, APictureWaitingForItsFieldKeepsItsFile) {
  const fs::path csv = writeRows(program->home());
  const fs::path dark = program->home() / "dark.png";
  const Kind& picture = kKinds[4];
  draw(picture, dark);
  const int index = objects();
  makeCsvSourceInTheWizard(window(), csv);
  clickToSelect(index);
  clickNamed(window(), panel::图片链接单选框);
  ASSERT_EQ(object(index).picture().sourceKind, int(document::PictureSourceKind::LinkedFile));
  const std::string path = object(index).picture().path;
  auto* pathBox = window().control<QLabel>(app::main_window::图片路径);
  ASSERT_NE(pathBox, nullptr);
  const QString shownPath = pathBox->text();
  EXPECT_FALSE(shownPath.isEmpty());
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"the aspect lock", [this] { clickNamed(window(), panel::图片锁定比例选择框); }},
      {"a mirror",
       [this] {
         auto* bar = window().control<QToolBar>(panel::图片工具条);
         ASSERT_NE(bar, nullptr);
         ASSERT_FALSE(bar->actions().isEmpty());
         QTest::mouseClick(bar->widgetForAction(bar->actions().front()), Qt::LeftButton);
         QApplication::processEvents();
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    clickNamed(window(), panel::图片数据库单选框);
    change.make();
    const document::PictureSettings& p = object(index).picture();
    EXPECT_EQ(p.sourceKind, int(document::PictureSourceKind::LinkedFile));
    EXPECT_EQ(p.path, path);
    EXPECT_TRUE(window().control<QRadioButton>(panel::图片链接单选框)->isChecked());
    EXPECT_FALSE(window().control<QRadioButton>(panel::图片数据库单选框)->isChecked());
    EXPECT_EQ(pathBox->text(), shownPath);
  }
  clickNamed(window(), panel::图片数据库单选框);
  pickItem(window(), picture.sources, sourceName(objects()));
  pickItem(window(), picture.fields, fieldName(4));
  EXPECT_TRUE(bindingOf(object(index)).bound);
  EXPECT_EQ(object(index).picture().fieldNumber, 4);
}

}  // namespace
}  // namespace qb::apptest

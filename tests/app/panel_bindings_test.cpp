// The panel pages' binding tables in the started program: for every row of
// every table, a value the user puts into the row's control reaches the
// record member the row names, and comes back into the control when the
// page shows the object again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/shell/main_window.h"
#include "barcode/symbology.h"
#include "editor/geometry/shape_points.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/code_2d_bindings.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/paragraph_bindings.h"
#include "editor/panel/picture_bindings.h"
#include "editor/panel/shape_bindings.h"
#include "editor/properties/page_bindings.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace {

using qb::document::LabelObject;
using qb::document::ObjectType;
using qb::editor::Binding;
using qb::editor::BoundControl;

class PanelBindingsTest : public qb::apptest::StartedProgramTest {
 public:
  // Puts a value into the row's control as a user does and returns it as
  // the row reads it: a number typed and Enter, a check box clicked, the
  // next item of a combo picked, a colour chosen in the colour dialog; a
  // value other than the one the control shows.
  template <class Record, class Change>
  double putValue(const Binding<Record, Change>& row) {
    QWidget* control = window().control<QWidget>(row.control);
    EXPECT_NE(control, nullptr);
    if (!control) return 0;
    switch (row.kind) {
      case BoundControl::Number: {
        // A whole number where the box shows no decimals, and never the
        // number it shows: an unchanged value may be no change.
        const double shown = shownValue(row);
        const double typed = row.decimals == 0 ? (shown == 3 ? 4 : 3) : (shown == 2.5 ? 1.5 : 2.5);
        qb::apptest::typeKeysInto(window(), row.control, QString::number(typed));
        QTest::keyClick(control, Qt::Key_Return);
        return typed;
      }
      case BoundControl::Check: {
        const bool was = static_cast<QCheckBox*>(control)->isChecked();
        qb::apptest::clickNamed(window(), row.control);
        return was ? 0 : 1;
      }
      case BoundControl::ComboIndex:
      case BoundControl::ComboItem: {
        auto* combo = static_cast<QComboBox*>(control);
        const int next = (combo->currentIndex() + 1) % combo->count();
        qb::apptest::pickItem(combo, combo->itemText(next));
        return next;
      }
      case BoundControl::Colour:
        return chooseColour(row);
      case BoundControl::Radio: {
        const double next = double((int(shownValue(row)) + 1) % int(row.radios.size()));
        qb::apptest::clickNamed(window(), row.radios[size_t(next)]);
        return next;
      }
      case BoundControl::SwitchedColour: {
        // A switch that is off is clicked, and the well's colour is on (a
        // black kept apart from none); with the switch on a colour is chosen.
        if (window().control<QCheckBox>(row.colourSwitch)->isChecked()) return chooseColour(row);
        const std::int32_t well = window().control<qb::editor::ColourWell>(row.control)->colour();
        qb::apptest::clickNamed(window(), row.colourSwitch);
        return well == 0 ? qb::editor::kSwitchedBlack : well;
      }
      case BoundControl::ComboValue:
      case BoundControl::FontSize:
      case BoundControl::ComboNumber: {
        auto* combo = static_cast<QComboBox*>(control);
        const int next = (combo->currentIndex() + 1) % combo->count();
        qb::apptest::pickItem(combo, combo->itemText(next));
        // A list of numbers stores the item's number into a float.
        return row.kind == BoundControl::ComboNumber
                   ? double(float(qb::editor::numberOf(combo->itemText(next))))
                   : combo->itemData(next).toInt();
      }
      case BoundControl::ToolbarButton: {
        QAction* action = buttonOf(row);
        const bool was = action->isChecked();
        auto* bar = static_cast<QToolBar*>(control);
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        return was ? 0 : 1;
      }
      case BoundControl::Text:
      case BoundControl::FontFace:
        ADD_FAILURE() << "a text row is put in by putText";
    }
    return 0;
  }

  // A colour other than the well shows, chosen in the colour dialog the
  // well opens.
  template <class Record, class Change>
  double chooseColour(const Binding<Record, Change>& row) {
    const std::int32_t colour =
        window().control<qb::editor::ColourWell>(row.control)->colour() == 0x00C0FF ? 0x8000FF : 0x00C0FF;
    dialogs().answerColour(colour);
    QTest::mouseClick(window().control<QWidget>(row.control), Qt::LeftButton);
    return colour;
  }

  // A text typed into a text row's box and Enter, as the user ends it; a
  // file a label shows is chosen in the file dialog of the button beside it;
  // a face combo's next face is picked.
  template <class Record, class Change>
  QString putText(const Binding<Record, Change>& row) {
    if (auto* faces = qobject_cast<QComboBox*>(window().control<QWidget>(row.control))) {
      const QString next = faces->itemText((faces->currentIndex() + 1) % faces->count());
      qb::apptest::pickItem(faces, next);
      return next;
    }
    if (qobject_cast<QLabel*>(window().control<QWidget>(row.control))) {
      EXPECT_EQ(row.control, qb::editor::main_window::图片路径) << "a label the test cannot put a file into";
      const QString file = QString::fromStdString(picture("other.png").string());
      dialogs().answerFile(file);
      qb::apptest::clickNamed(window(), qb::editor::panel::图片更换按钮);
      return file;
    }
    const QString typed = QStringLiteral("价格 12");
    qb::apptest::typeKeysInto(window(), row.control, typed);
    QTest::keyClick(window().control<QWidget>(row.control), Qt::Key_Return);
    return typed;
  }

  // A toolbar row's button: its toolbar's checkable actions counted from 0,
  // separators left out.
  template <class Record, class Change>
  QAction* buttonOf(const Binding<Record, Change>& row) {
    QList<QAction*> buttons;
    for (QAction* action : window().control<QToolBar>(row.control)->actions())
      if (!action->isSeparator()) buttons.push_back(action);
    return buttons.at(row.button);
  }

  // A picture file of the user's, saved in the program's home folder.
  std::filesystem::path picture(const char* name) {
    const std::filesystem::path file = program->home() / name;
    QImage mark(64, 32, QImage::Format_RGB32);
    mark.fill(Qt::black);
    EXPECT_TRUE(mark.save(QString::fromStdString(file.string())));
    return file;
  }

  // What a text row's box shows.
  QString shownText(qb::platform::ControlName name) {
    QWidget* control = window().control<QWidget>(name);
    if (auto* lines = qobject_cast<QTextEdit*>(control)) return lines->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* faces = qobject_cast<QComboBox*>(control)) return faces->currentText();
    ADD_FAILURE() << "no text box";
    return {};
  }

  // What the row's control shows, read from the widget itself.
  template <class Record, class Change>
  double shownValue(const Binding<Record, Change>& row) {
    QWidget* control = window().control<QWidget>(row.control);
    switch (row.kind) {
      case BoundControl::Number:
        return qb::editor::numberOf(static_cast<QLineEdit*>(control)->text());
      case BoundControl::Check:
        return static_cast<QCheckBox*>(control)->isChecked() ? 1 : 0;
      case BoundControl::ComboIndex:
      case BoundControl::ComboItem:
        return static_cast<QComboBox*>(control)->currentIndex();
      case BoundControl::Colour:
        return static_cast<qb::editor::ColourWell*>(control)->colour();
      case BoundControl::Radio:
        for (size_t i = 0; i < row.radios.size(); ++i)
          if (window().control<QAbstractButton>(row.radios[i])->isChecked()) return double(i);
        return -1;
      case BoundControl::SwitchedColour:
        return window().control<QCheckBox>(row.colourSwitch)->isChecked()
                   ? static_cast<qb::editor::ColourWell*>(control)->colour()
                   : qb::document::kNoColour;
      case BoundControl::ComboValue:
      case BoundControl::FontSize: {
        auto* combo = static_cast<QComboBox*>(control);
        return combo->itemData(combo->currentIndex()).toInt();
      }
      case BoundControl::ComboNumber:
        return double(float(qb::editor::numberOf(static_cast<QComboBox*>(control)->currentText())));
      case BoundControl::ToolbarButton:
        return buttonOf(row)->isChecked() ? 1 : 0;
      case BoundControl::Text:
      case BoundControl::FontFace:
        break;  // see shownText
    }
    return 0;
  }

  // The label page, then the object again, clicked where it is drawn (the
  // middle of its box, on a line and inside a shape, or the middle of the
  // middle segment of the line a curve is drawn as, away from its joints,
  // where a pixel's rounding can fall beyond both segments): the page is
  // filled anew.
  void showAgain(int index) {
    press(at(9000, 6000));
    release(at(9000, 6000));
    ASSERT_EQ(doc().currentObject, 0);
    const LabelObject& o = object(index);
    QPoint on = at((o.points[0].x + o.points[1].x) / 2, (o.points[0].y + o.points[1].y) / 2);
    if (o.objectType() == ObjectType::Curve) {
      const auto drawn = qb::editor::smoothCurve(o.curve().points, o.curve().roughness);
      const auto& a = drawn[drawn.size() / 2 - 1];
      const auto& b = drawn[drawn.size() / 2];
      on = at((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    moveTo(on);
    press(on);
    release(on);
    ASSERT_EQ(doc().currentObject, index);
  }

  // Every row of a page's table in turn, on the object `index`, whose
  // record the page shows is `recordOf` it.
  template <class Record, class Change = Record>
  void walk(std::span<const Binding<Record, Change>> rows, int index,
            const Record& (*recordOf)(const LabelObject&)) {
    for (const Binding<Record, Change>& row : rows) walkRow(row, index, recordOf);
  }

  // The tab page that holds `control` brought to the front, as a user
  // clicks its tab.
  void bringForward(QWidget* control) {
    for (QWidget* page = control; page; page = page->parentWidget()) {
      QWidget* stack = page->parentWidget();
      auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
      const int tab = tabs ? tabs->indexOf(page) : -1;
      if (tab < 0 || tabs->currentIndex() == tab) continue;
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    }
  }

  // The rows of `rows` whose controls the page offers for the object as it
  // is (shown and enabled once their tab is in front), each walked; their
  // members are added to `walked`.
  template <class Record, class Change>
  void walkOffered(std::span<const Binding<Record, Change>> rows, int index,
                   const Record& (*recordOf)(const LabelObject&), std::set<std::string>& walked) {
    for (const Binding<Record, Change>& row : rows) {
      QWidget* control = window().control<QWidget>(row.control);
      ASSERT_NE(control, nullptr) << row.member;
      bringForward(control);
      if (!control->isVisible() || !control->isEnabled()) continue;
      walkRow(row, index, recordOf);
      walked.insert(row.member);
    }
  }

  // One row: a value put in reaches the member, in one undo step, and the
  // control shows it again once the object is chosen again.
  template <class Record, class Change>
  void walkRow(const Binding<Record, Change>& row, int index, const Record& (*recordOf)(const LabelObject&)) {
    SCOPED_TRACE(row.member);
    const int before = snapshots();
    if (row.kind == BoundControl::Text || row.kind == BoundControl::FontFace) {
      const QString typed = putText(row);
      EXPECT_EQ(row.readText(recordOf(object(index))), qb::editor::toGbk(typed)) << "the member holds it";
      EXPECT_EQ(snapshots(), before + 1) << "one undo step";
      showAgain(index);
      EXPECT_EQ(shownText(row.control), typed) << "the box shows the member again";
      return;
    }
    const double value = putValue(row);
    EXPECT_DOUBLE_EQ(row.read(recordOf(object(index))), value) << "the member holds what was put in";
    EXPECT_EQ(snapshots(), before + 1) << "one undo step";
    showAgain(index);
    EXPECT_DOUBLE_EQ(shownValue(row), value) << "the box shows the member again";
  }

  // The object drawn with `type`'s tool as a user draws it: a drag, or the
  // clicks of a polygon's vertices and the right button that closes it, or
  // a curve's press, release and right-button end, or a picture's drag
  // once its file is chosen; a paragraph's text is typed into the editor
  // its drag opens, and a click beside it commits it and selects it again.
  int draw(ObjectType type) {
    if (type == ObjectType::Picture) {
      // The user's own picture, chosen in the file dialog the tool opens.
      dialogs().answerFile(QString::fromStdString(picture("mark.png").string()));
    }
    chooseTool(qb::render::drawTool(type));
    const QPoint a = at(500, 500), b = at(3000, 500), c = at(1500, 1500);
    if (type == ObjectType::Polygon) {
      for (QPoint p : {a, b, c}) {
        moveTo(p);
        press(p);
        release(p);
      }
      QTest::mouseRelease(canvas(), Qt::RightButton, {}, c);
    } else if (type == ObjectType::Curve) {
      moveTo(a);
      press(a);
      moveTo(b, {}, Qt::LeftButton);
      release(b);
      moveTo(c);
      QTest::mouseRelease(canvas(), Qt::RightButton, {}, c);
    } else {
      drag(a, at(3000, 1500));
    }
    QApplication::processEvents();
    if (type == ObjectType::Paragraph) {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
      showAgain(objects());
    }
    return objects();
  }
};

TEST_F(PanelBindingsTest, EveryRowOfTheTextPageGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(qb::document::ObjectType::Text));
  drag(at(500, 500), at(3000, 1200));
  const int text = objects();
  ASSERT_EQ(doc().currentObject, text);
  walk<qb::document::TextSettings>(
      qb::editor::textPageBindings(), text, [](const LabelObject& o) -> const auto& { return o.text(); });
}

namespace d = qb::document;
namespace e = qb::editor;

// The barcode page offers some controls only for some symbologies (the
// start and stop characters, the check digit and its method and the ratio
// of wide to narrow elements for Code 39,
// the AI parentheses and the Code 128 set for GS1-128), chosen as the user chooses them in the type combo,
// and the letter spacing only to a text not spread over the barcode's
// width, which a click of an alignment ends.
// Under the drawn barcode's own symbology every row the page offers that no
// other case is there for is walked; under the others the rows they are
// there for. Each starts the program anew, so that every row's step is seen
// in the undo list, which holds only so many.
struct BarcodeType {
  const char* name;
  const char* type;               // the type combo's item; empty for the drawn symbology
  std::vector<std::string> rows;  // the rows walked; empty for all that are offered
  std::optional<qb::platform::ControlName> click = std::nullopt;  // clicked before the walk
};

const BarcodeType kBarcodeTypes[] = {
    {"drawn", "", {}},
    {"placement", "", {"rotation", "textAlignment", "barHeight"}},
    {"font", "", {"font.face", "font.size", "font.bold", "font.italic", "font.underline", "font.strikeOut"}},
    {"code39",
     "Code 39",
     {"options.showStartStop", "options.addCheckDigit", "options.checkMethod", "options.ratio"}},
    {"gs1_128", "UCC/EAN(GS1)-128 Auto", {"hideAiParentheses", "options.code128SetChoice"}},
    {"centred", "", {"letterSpacing"}, e::panel::条码中间对齐},
};

class BarcodePageBindingsTest : public PanelBindingsTest,
                                public ::testing::WithParamInterface<BarcodeType> {};

TEST_P(BarcodePageBindingsTest, EveryRowGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(ObjectType::Barcode));
  drag(at(500, 500), at(3000, 1500));
  const int barcode = objects();
  ASSERT_EQ(doc().currentObject, barcode);
  const BarcodeType& type = GetParam();
  if (*type.type) {
    qb::apptest::pickItem(window(), e::panel::条码类型组合框, QString::fromUtf8(type.type));
    ASSERT_EQ(doc().currentObject, barcode);
  }
  if (type.click) qb::apptest::clickNamed(window(), *type.click);
  std::set<std::string> elsewhere;
  for (const BarcodeType& other : kBarcodeTypes) elsewhere.insert(other.rows.begin(), other.rows.end());
  std::vector<e::BarcodeBinding> rows;
  for (const e::BarcodeBinding& row : e::barcodePageBindings())
    if (type.rows.empty() ? !elsewhere.count(row.member)
                          : std::find(type.rows.begin(), type.rows.end(), row.member) != type.rows.end())
      rows.push_back(row);
  std::set<std::string> walked;
  walkOffered<d::BarcodeSettings, e::BarcodeChange>(
      rows, barcode, [](const LabelObject& o) -> const auto& { return o.barcode(); }, walked);
  for (const std::string& member : type.rows)
    EXPECT_TRUE(walked.count(member)) << member << " is not offered";
  if (!type.rows.empty()) return;
  // Every row is walked here or under a case that is there for it.
  walked.insert(elsewhere.begin(), elsewhere.end());
  for (const e::BarcodeBinding& row : e::barcodePageBindings())
    EXPECT_TRUE(walked.count(row.member)) << row.member << " is walked under no symbology";
}

INSTANTIATE_TEST_SUITE_P(Types, BarcodePageBindingsTest, ::testing::ValuesIn(kBarcodeTypes),
                         [](const ::testing::TestParamInfo<BarcodeType>& type) { return type.param.name; });

// The EAN/UPC group, offered once the user chooses an EAN-13 in the type
// combo: every row goes in and comes back.
TEST_F(PanelBindingsTest, EveryRowOfTheEanUpcGroupGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(ObjectType::Barcode));
  drag(at(500, 500), at(3000, 1500));
  const int barcode = objects();
  ASSERT_EQ(doc().currentObject, barcode);
  qb::apptest::pickItem(window(), e::panel::条码类型组合框, QStringLiteral("EAN-13/JAN-13"));
  ASSERT_EQ(doc().currentObject, barcode);
  std::set<std::string> walked;
  walkOffered<d::BarcodeSettings, e::EanUpcChange>(
      e::eanUpcPageBindings(), barcode, [](const LabelObject& o) -> const auto& { return o.barcode(); },
      walked);
  for (const e::EanUpcBinding& row : e::eanUpcPageBindings())
    EXPECT_TRUE(walked.count(row.member)) << row.member << " is not offered";
}

// An EAN-13's module width typed in 窄单元x值(mil) moves 缩放系数 to the
// magnification of that width, "Auto" for a width of none, whichever tab
// of the page is in front: the width belongs to the EAN/UPC options.
TEST_F(PanelBindingsTest, AnEanModuleWidthMovesTheMagnificationWhicheverTabIsInFront) {
  chooseTool(qb::render::drawTool(ObjectType::Barcode));
  drag(at(500, 500), at(3000, 1500));
  const int barcode = objects();
  qb::apptest::pickItem(window(), e::panel::条码类型组合框, QStringLiteral("EAN-13/JAN-13"));
  auto* tabs = window().control<QTabWidget>(e::panel::条码选择夹);
  auto* magnification = window().control<QComboBox>(e::panel::条码缩放组合框);
  ASSERT_TRUE(tabs && magnification);
  const struct {
    const char* width;
    const char* shown;
  } widths[] = {{"20.786", "1.60"}, {"15.591", "1.20"}, {"15", "Auto"}, {"10.393", "0.80"}};
  for (int tab : {0, 2}) {
    for (const auto& w : widths) {
      SCOPED_TRACE(std::string(w.width) + (tab == 0 ? " with EAN-13 in front" : " with 其他类型 in front"));
      qb::apptest::pickItem(magnification, QStringLiteral("1.00"));
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
      ASSERT_EQ(tabs->currentIndex(), tab);
      qb::apptest::typeKeysInto(window(), e::panel::条码窄单元值, QString::fromLatin1(w.width));
      QTest::keyClick(window().control<QWidget>(e::panel::条码窄单元值), Qt::Key_Return);
      EXPECT_FLOAT_EQ(object(barcode).barcode().options.moduleWidth, std::stof(w.width));
      EXPECT_EQ(magnification->currentText(), QString::fromLatin1(w.shown));
    }
  }
}

// The barcode's text gap is shown with two decimals once Enter is pressed,
// and what is stored is the number as the box shows it.
TEST_F(PanelBindingsTest, TheBarcodeTextGapIsStoredAsItsBoxShowsIt) {
  chooseTool(qb::render::drawTool(ObjectType::Barcode));
  drag(at(500, 500), at(3000, 1500));
  const int barcode = objects();
  ASSERT_EQ(doc().currentObject, barcode);
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"1.234", "1.23"}, {"0.565", "0.57"}, {"2", "2.00"}};
  for (const auto& gap : cases) {
    SCOPED_TRACE(gap.typed);
    qb::apptest::typeKeysInto(window(), e::panel::条码字符间距, QString::fromLatin1(gap.typed));
    QTest::keyClick(window().control<QWidget>(e::panel::条码字符间距), Qt::Key_Return);
    EXPECT_EQ(window().control<QLineEdit>(e::panel::条码字符间距)->text(), QString::fromLatin1(gap.shown));
    EXPECT_FLOAT_EQ(object(barcode).barcode().textGap, std::stof(gap.shown));
  }
}

// The two-dimensional code page: the colours and the options of the
// symbology it shows, QR Code as drawn and the others as the user chooses
// them in the type combo. Each starts the program anew.
struct CodeType {
  const char* name;
  const char* type;  // the type combo's item; empty for the drawn symbology
  std::vector<std::span<const e::Code2DBinding> (*)()> tables;
};

const CodeType kCodeTypes[] = {
    {"qr_code", "", {e::code2DPageBindings, e::qrCodePageBindings}},
    {"pdf417", "PDF 417", {e::pdf417PageBindings}},
    {"data_matrix", "Data Matrix", {e::dataMatrixPageBindings}},
    {"micro_pdf417", "MicroPDF 417", {e::microPdf417PageBindings}},
    {"maxicode", "MaxiCode", {e::maxiCodePageBindings}},
    {"aztec", "Aztec Code", {e::aztecCodePageBindings}},
};

class CodePageBindingsTest : public PanelBindingsTest, public ::testing::WithParamInterface<CodeType> {};

TEST_P(CodePageBindingsTest, EveryRowGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(ObjectType::Code2D));
  drag(at(500, 500), at(2500, 2500));
  const int code = objects();
  ASSERT_EQ(doc().currentObject, code);
  if (*GetParam().type) {
    qb::apptest::pickItem(window(), e::panel::二维_条码类型组合框, QString::fromUtf8(GetParam().type));
    ASSERT_EQ(doc().currentObject, code);
  }
  for (auto table : GetParam().tables) {
    std::set<std::string> walked;
    walkOffered<d::Code2DSettings, e::Code2DChange>(
        table(), code, [](const LabelObject& o) -> const auto& { return o.code2d(); }, walked);
    for (const e::Code2DBinding& row : table())
      EXPECT_TRUE(walked.count(row.member)) << row.member << " is not offered";
  }
}

INSTANTIATE_TEST_SUITE_P(Types, CodePageBindingsTest, ::testing::ValuesIn(kCodeTypes),
                         [](const ::testing::TestParamInfo<CodeType>& type) { return type.param.name; });

// The code's text switched on by its row, which offers the text's face and
// styles (and gives the text its default face and size); then the face and
// the styles.
TEST_F(PanelBindingsTest, EveryRowOfTheCodeTextGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(ObjectType::Code2D));
  drag(at(500, 500), at(2500, 2500));
  const int code = objects();
  ASSERT_EQ(doc().currentObject, code);
  ASSERT_EQ(object(code).code2d().textSettings.show, 0);
  walk<d::Code2DSettings>(
      e::code2DTextSwitchAndFaceBindings(), code,
      [](const LabelObject& o) -> const auto& { return o.code2d(); });
  ASSERT_EQ(object(code).code2d().textSettings.show, 1);
  EXPECT_FALSE(object(code).code2d().textSettings.font.face.empty());
  EXPECT_GT(object(code).code2d().textSettings.font.size, 0);
  EXPECT_TRUE(window().control<QWidget>(e::panel::二维码字型工具条)->isEnabled()) << "the styles are offered";
  std::set<std::string> walked;
  walkOffered<d::Code2DSettings, d::Code2DSettings>(
      e::code2DTextBindings(), code, [](const LabelObject& o) -> const auto& { return o.code2d(); }, walked);
  for (const e::Code2DTextBinding& row : e::code2DTextBindings())
    EXPECT_TRUE(walked.count(row.member)) << row.member << " is not offered";
}

// The type combo and the data box of both code pages: the page's own
// rules answer them (a symbology chosen shapes the page; typed data meets
// the symbology's entry checks as it is ended), and their rows name the
// member each reaches and are the road back into the control once the page
// shows the object again. A Supervision barcode holds its data after a lead
// the box does not show.
struct SymbolCase {
  const char* name;
  ObjectType tool;
  qb::barcode::Symbology symbology;  // picked in the type combo
  const char* typed;                 // into the data box, and Enter
  const char* held;                  // the data as the record holds it
};

const SymbolCase kSymbolCases[] = {
    {"code_39", ObjectType::Barcode, qb::barcode::Symbology::Code39, "QB39", "QB39"},
    {"supervision", ObjectType::Barcode, qb::barcode::Symbology::Supervision, "00000144000000918395",
     "2100000144000000918395"},
    {"data_matrix", ObjectType::Code2D, qb::barcode::Symbology::DataMatrix, "QB-DM-0001", "QB-DM-0001"},
};

// What the data box shows of a Supervision barcode's data: all after its
// lead, and data a file holds without the lead whole (none of it hidden).
TEST(SupervisionDataBox, ShowsWhatFollowsTheLeadAndNothingLess) {
  const auto& row = qb::editor::barcodeSymbolBindings()[1];
  ASSERT_EQ(std::string_view(row.member), "data");
  const struct {
    const char* held;
    const char* shown;
  } cases[] = {{"2100000144000000918395", "00000144000000918395"},
               {"21", ""},
               {"123456", "123456"},
               {"2", "2"},
               {"", ""}};
  for (const auto& c : cases) {
    qb::document::BarcodeSettings b;
    b.symbology = qb::barcode::Symbology::Supervision;
    b.data = c.held;
    EXPECT_EQ(row.readText(b), c.shown) << c.held;
  }
}

class SymbolRowsTest : public PanelBindingsTest, public ::testing::WithParamInterface<SymbolCase> {
 public:
  // The page's symbol rows on the object `index`: each put in as a user
  // does, its member as the page's rules store it, and the control showing
  // it again.
  template <class Record>
  void walkSymbol(std::span<const Binding<Record>> rows, int index,
                  const Record& (*recordOf)(const LabelObject&)) {
    const SymbolCase& symbol = GetParam();
    const int code = qb::barcode::storedCode(symbol.symbology);
    for (const Binding<Record>& row : rows) {
      SCOPED_TRACE(row.member);
      EXPECT_TRUE(row.eventsByPage) << "the page's rules answer the control";
      if (row.kind == BoundControl::ComboValue) {
        auto* combo = window().control<QComboBox>(row.control);
        ASSERT_NE(combo, nullptr);
        ASSERT_GE(combo->findData(code), 0);
        qb::apptest::pickItem(combo, combo->itemText(combo->findData(code)));
        EXPECT_EQ(row.read(recordOf(object(index))), code) << "the member holds the symbology picked";
      } else {
        ASSERT_EQ(row.kind, BoundControl::Text);
        const int before = snapshots();
        qb::apptest::typeKeysInto(window(), row.control, QString::fromUtf8(symbol.typed));
        QTest::keyClick(window().control<QWidget>(row.control), Qt::Key_Return);
        EXPECT_EQ(recordOf(object(index)).data, symbol.held) << "the member holds the data";
        EXPECT_EQ(row.readText(recordOf(object(index))), symbol.typed) << "the row reads what was typed";
        EXPECT_EQ(snapshots(), before + 1) << "one undo step";
      }
    }
    showAgain(index);
    for (const Binding<Record>& row : rows) {
      SCOPED_TRACE(row.member);
      if (row.kind == BoundControl::ComboValue)
        EXPECT_EQ(shownValue(row), code) << "the combo shows the symbology again";
      else
        EXPECT_EQ(shownText(row.control), QString::fromUtf8(symbol.typed)) << "the box shows the data again";
    }
  }
};

TEST_P(SymbolRowsTest, TheTypeAndTheDataGoInByThePageRulesAndComeBack) {
  chooseTool(qb::render::drawTool(GetParam().tool));
  drag(at(500, 500), at(3000, 2500));
  const int index = objects();
  ASSERT_EQ(doc().currentObject, index);
  if (GetParam().tool == ObjectType::Barcode)
    walkSymbol<d::BarcodeSettings>(
        e::barcodeSymbolBindings(), index, [](const LabelObject& o) -> const auto& { return o.barcode(); });
  else
    walkSymbol<d::Code2DSettings>(
        e::code2DSymbolBindings(), index, [](const LabelObject& o) -> const auto& { return o.code2d(); });
}

INSTANTIATE_TEST_SUITE_P(Pages, SymbolRowsTest, ::testing::ValuesIn(kSymbolCases),
                         [](const ::testing::TestParamInfo<SymbolCase>& symbol) {
                           return symbol.param.name;
                         });

// A face chosen on the barcode page or the code page is shown in the
// toolbar's font combo as well (the code's text shown first, which offers
// its face).
TEST_F(PanelBindingsTest, TheToolbarShowsAFaceChosenOnACodePage) {
  const struct {
    ObjectType type;
    qb::platform::ControlName faces;
    QPoint from, to;
  } pages[] = {
      {ObjectType::Barcode, e::panel::条码字体组合框, at(500, 500), at(3000, 1500)},
      {ObjectType::Code2D, e::panel::二维码字体组合框, at(500, 2000), at(2500, 4000)},
  };
  auto* toolbar = window().control<QComboBox>(e::main_window::全局字体组合框);
  ASSERT_NE(toolbar, nullptr);
  for (const auto& page : pages) {
    SCOPED_TRACE(page.faces);
    chooseTool(qb::render::drawTool(page.type));
    drag(page.from, page.to);
    if (page.type == ObjectType::Code2D) qb::apptest::clickNamed(window(), e::panel::二维条码_显示字符选择框);
    auto* faces = window().control<QComboBox>(page.faces);
    const QString other = faces->itemText((std::max(0, toolbar->currentIndex()) + 1) % faces->count());
    qb::apptest::pickItem(faces, other);
    EXPECT_EQ(toolbar->currentText(), other);
  }
}

// The label page, shown while no object is chosen, and the label's size in
// the size boxes: each value goes into the label's page and comes back once
// an object has been chosen and the page is shown again by a click beside
// it. A texture and the rounded
// outline are chosen first, as the texture's colour is offered only with a
// texture and the corner size only for that outline.
TEST_F(PanelBindingsTest, EveryRowOfTheLabelPageGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(ObjectType::Rectangle));
  drag(at(500, 500), at(3000, 1500));
  const int rectangle = objects();
  const QPoint beside = at(9000, 6000);
  press(beside);
  release(beside);
  ASSERT_EQ(doc().currentObject, 0);
  auto* texture = window().control<QComboBox>(e::panel::底纹组合框);
  ASSERT_NE(texture, nullptr);
  qb::apptest::pickItem(texture, texture->itemText(1));
  qb::apptest::clickNamed(window(), e::panel::标签圆角矩形单选框);
  ASSERT_EQ(doc().labelPage.shape, e::kRoundedOutline);
  std::vector<e::LabelPageBinding> rows(e::labelPageBindings().begin(), e::labelPageBindings().end());
  rows.insert(rows.end(), e::labelSizeBindings().begin(), e::labelSizeBindings().end());
  for (const e::LabelPageBinding& row : rows) {
    SCOPED_TRACE(row.member);
    const int before = snapshots();
    const double value = putValue(row);
    EXPECT_DOUBLE_EQ(row.read(doc().labelPage), value) << "the label's page holds what was put in";
    EXPECT_EQ(snapshots(), before + 1) << "one undo step";
    showAgain(rectangle);
    press(beside);
    release(beside);
    ASSERT_EQ(doc().currentObject, 0);
    EXPECT_DOUBLE_EQ(shownValue(row), value) << "the control shows the page's member again";
  }
}

// A page of an object drawn on the canvas: the tool that draws the object
// and the walk over the page's table. Each page starts the program anew, so that every row's step
// is seen in the undo list.
struct ObjectPage {
  const char* name;
  ObjectType tool;
  void (*walk)(PanelBindingsTest& test, int index);
};

const ObjectPage kObjectPages[] = {
    {"line", ObjectType::Line,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::LineStyle>(
           e::linePageBindings(), i, [](const LabelObject& o) -> const auto& { return o.line(); });
     }},
    {"ellipse", ObjectType::Circle,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::ShapeStyle>(
           e::ellipsePageBindings(), i, [](const LabelObject& o) -> const auto& { return o.circle(); });
     }},
    {"diamond", ObjectType::Diamond,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::ShapeStyle>(
           e::diamondPageBindings(), i, [](const LabelObject& o) -> const auto& { return o.diamond(); });
     }},
    {"polygon", ObjectType::Polygon,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::PolygonShape>(
           e::polygonPageBindings(), i, [](const LabelObject& o) -> const auto& { return o.polygon(); });
     }},
    {"rectangle", ObjectType::Rectangle,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::RectangleStyle>(
           e::rectanglePageBindings(), i, [](const LabelObject& o) -> const auto& { return o.rectangle(); });
     }},
    {"curve", ObjectType::Curve,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::CurveShape>(
           e::curvePageBindings(), i, [](const LabelObject& o) -> const auto& { return o.curve(); });
     }},
    {"paragraph", ObjectType::Paragraph,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::ParagraphSettings>(
           e::paragraphPageBindings(), i, [](const LabelObject& o) -> const auto& { return o.paragraph(); });
     }},
    // The see-through colour is switched on in the walk, then walked again
    // for a colour chosen in its well.
    {"picture", ObjectType::Picture,
     [](PanelBindingsTest& t, int i) {
       const auto picture = [](const LabelObject& o) -> const d::PictureSettings& { return o.picture(); };
       t.walk<d::PictureSettings, e::PictureChange>(e::picturePageBindings(), i, picture);
       for (const e::PictureBinding& row : e::picturePageBindings())
         if (row.kind == BoundControl::SwitchedColour) t.walkRow(row, i, +picture);
     }},
    {"gradient", ObjectType::FilledRectangle,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::GradientFill>(
           e::gradientPageBindings(), i, [](const LabelObject& o) -> const auto& { return o.gradient(); });
     }},
};

class ObjectPageBindingsTest : public PanelBindingsTest, public ::testing::WithParamInterface<ObjectPage> {};

TEST_P(ObjectPageBindingsTest, EveryRowGoesInAndComesBack) {
  const int index = draw(GetParam().tool);
  ASSERT_EQ(doc().currentObject, index);
  GetParam().walk(*this, index);
}

INSTANTIATE_TEST_SUITE_P(Pages, ObjectPageBindingsTest, ::testing::ValuesIn(kObjectPages),
                         [](const ::testing::TestParamInfo<ObjectPage>& page) { return page.param.name; });

}  // namespace

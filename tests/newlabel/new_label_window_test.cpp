// The new-label window driven through its controls: the stored defaults it
// opens with, every field and its recomputation, OK from the fields and
// from a template, and 取消 and the close box, which leave the open label
// as it was.
#include "newlabel/new_label_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document/colours.h"
#include "document/shape_styles.h"
#include "file/label_file_writer.h"
#include "newlabel/label_layout.h"
#include "newlabel/new_label_window_names.h"
#include "newlabel/preview_canvas.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/recording_views.h"
#include "support/settings_folder.h"
#include "support/widget_tests.h"

using namespace qb;
using newlabel::NewLabelWindow;
namespace names = newlabel::new_label_window;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class NewLabelWindowTest : public newlabeltest::SettingsTest {
 protected:
  void SetUp() override {
    test::ensureApplication();
    SettingsTest::SetUp();
    // Templates written by an earlier test would otherwise show up in the lists of the next one. A
    // folder that does not exist is no error for remove_all.
    std::filesystem::remove_all(platform::programFolderPath() / "Template");
  }
  // Showing matters: visibility checks, mouse clicks and the first drawing of the template page
  // depend on a window that is on screen.
  std::unique_ptr<NewLabelWindow> open() {
    auto window = std::make_unique<NewLabelWindow>(doc, views, run);
    window->show();
    return window;
  }
  template <typename T>
  static T* find(QWidget& window, platform::ControlName name) {
    T* control = platform::findControl<T>(window, name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static QString text(QWidget& window, platform::ControlName box) {
    return find<QLineEdit>(window, box)->text();
  }
  // The keys arrive one at a time, so typing "40" passes through "4", and each state of the box
  // may set off its own layout. Tests that count layouts therefore use setText or take their count
  // after typing. An empty text only leaves the old one selected.
  static void type(QWidget& window, platform::ControlName box, const char* typed) {
    QLineEdit* edit = find<QLineEdit>(window, box);
    showPageOf(edit);
    edit->selectAll();
    QTest::keyClicks(edit, u(typed));
  }
  // Brings the tab pages holding the control to the front, as the user
  // would before reaching it.
  static void showPageOf(QWidget* control) {
    // QTabWidget keeps its pages in an inner stacked widget, so a page's grandparent is the tab
    // widget. The walk goes on up to the window, whose parent is null, and so also opens the outer
    // tabs of nested ones.
    for (QWidget* w = control; w; w = w->parentWidget())
      if (auto* tabs =
              qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        tabs->setCurrentWidget(w);
    // Lets the newly shown page get its geometry before a click position is taken from it.
    QApplication::processEvents();
  }
  static void click(QWidget& window, platform::ControlName name) {
    clickButton(find<QAbstractButton>(window, name));
  }
  // A step button beside its box: `suffix` is "_上" or "_下".
  static void clickStep(QWidget& window, platform::ControlName box, const char* suffix) {
    // A step button has no control name of its own here; it is found by the object name of its box
    // plus the suffix.
    auto* button = window.findChild<QAbstractButton*>(box.text() + u(suffix));
    EXPECT_NE(button, nullptr) << box << suffix;
    clickButton(button);
  }
  static void clickButton(QAbstractButton* button) {
    showPageOf(button);
    // On the indicator of a radio or check box, the middle of a button.
    const bool indicator = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      indicator ? QPoint(6, button->height() / 2) : button->rect().center());
  }
  // An open label as the window finds it.
  void openLabel() {
    doc.documentOpen = 1;
    doc.currentFilePath = "/labels/shelf.qbx";
    doc.labelPage.width = 33.0f;
    doc.labelPage.height = 21.0f;
    doc.labelSettings.columns = 7;
    doc.objectList.emplace_back();
  }
  // The category goes through GBK and back to UTF-8 for the folder name. The label gets the given
  // width so that a test can recognise it once opened, and the path is returned in the program's
  // form, not as a filesystem path.
  std::string writeTemplate(const char* category, const char* name, float width) {
    const std::filesystem::path folder =
        platform::programFolderPath() / "Template" / platform::gbkToUtf8(platform::gbk(category));
    std::filesystem::create_directories(folder);
    document::LabelDocument stored;
    stored.labelPage.width = width;
    stored.labelPage.height = 20.0f;
    stored.documentOpen = 1;
    const std::string path = platform::fromNativePath(folder / name);
    EXPECT_TRUE(file::saveLabelFile(path, stored));
    return path;
  }

  document::LabelDocument doc;
  newlabeltest::RecordingViews views;
  print::PrintRun run;
  platform::ScriptedDialogs dialogs;
  // Must come after `dialogs`, so that the scope ends before the object it refers to.
  platform::DialogsScope scope{dialogs};
};

}  // namespace

TEST_F(NewLabelWindowTest, OpensWithTheDefaultsAndOneLayout) {
  auto w = open();
  // Filling all the boxes from the defaults must not run a layout for each of them; one at the end
  // is enough.
  EXPECT_EQ(w->recomputations(), 1);
  EXPECT_EQ(find<QComboBox>(*w, names::纸张组合框)->currentText(), u("A4"));
  EXPECT_FALSE(find<QLineEdit>(*w, names::纸张宽度编辑框)->isEnabled());
  EXPECT_TRUE(find<QRadioButton>(*w, names::普通打印机单选框)->isChecked());
  EXPECT_TRUE(find<QRadioButton>(*w, names::标准驱动单选框)->isChecked());
  EXPECT_TRUE(find<QRadioButton>(*w, names::标签矩形单选框)->isChecked());
  EXPECT_TRUE(find<QCheckBox>(*w, names::自动计算选择框)->isChecked());
  EXPECT_FALSE(find<QCheckBox>(*w, names::启动时不再显示)->isChecked());
  // A 90 × 55 mm label fits twice across and five times down an A4 sheet.
  EXPECT_EQ(text(*w, names::打印列数), u("2"));
  EXPECT_EQ(text(*w, names::打印行数), u("5"));
  // The open window has already written its layout into the document, although nothing was
  // confirmed.
  EXPECT_EQ(doc.labelSettings.columns, 2);
  EXPECT_FLOAT_EQ(doc.labelPage.width, 90.0f);
  EXPECT_TRUE(find<QLabel>(*w, names::警告标签)->isHidden());
  EXPECT_FALSE(w->previewPicture().isNull());
  test::screenshot(*w, "new-label-window");
  // The window fits a 1024 × 768 screen.
  EXPECT_LE(w->sizeHint().width(), 1024);
  EXPECT_LE(w->sizeHint().height(), 700);
}

// Each spinner step writes its box and recomputes once.
TEST_F(NewLabelWindowTest, SpinnerStepsRecomputeOnce) {
  const struct Row {
    platform::ControlName box;
    const char* step;
    const char* before;
    const char* after;
  } rows[] = {
      {names::标签宽度框, "_上", "40.00", "41.00"},    {names::标签高度框, "_下", "25.00", "24.00"},
      {names::水平间距编辑框, "_上", "", "1.00"},      {names::垂直间距编辑框, "_下", "2", "1.00"},
      {names::左边位置编辑框, "_下", "0.50", "-0.50"}, {names::顶边位置编辑框, "_上", "4", "5.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    // Each row gets a fresh window, so that a size left by one step cannot affect the next.
    auto w = open();
    find<QLineEdit>(*w, row.box)->setText(u(row.before));
    // Counted after setText, which may run a layout itself, so that only the step's own one is
    // measured.
    const int before = w->recomputations();
    clickStep(*w, row.box, row.step);
    EXPECT_EQ(text(*w, row.box), u(row.after));
    EXPECT_EQ(w->recomputations(), before + 1);
  }
  auto w = open();
  // The typed "40" is not yet in two-decimal form; the step must start from it all the same and
  // carry 41 through to the page.
  type(*w, names::标签宽度框, "40");
  int before = w->recomputations();
  clickStep(*w, names::标签宽度框, "_上");
  EXPECT_FLOAT_EQ(doc.labelPage.width, 41.0f);
  EXPECT_EQ(w->recomputations(), before + 1);
  // Counts: auto fit off, then the column spinner stays at one.
  click(*w, names::自动计算选择框);
  find<QLineEdit>(*w, names::打印列数)->setText(u("1"));
  before = w->recomputations();
  clickStep(*w, names::打印列数, "_下");
  EXPECT_EQ(text(*w, names::打印列数), u("1"));
  // The count was already at its lowest, and the step still runs a layout although the text did
  // not change.
  EXPECT_EQ(w->recomputations(), before + 1);
  clickStep(*w, names::打印行数, "_上");
  // Switching auto fit off left the fitted 5 in the box, and the step makes it 6. The count
  // reaches the settings although six labels of 55 mm are taller than the 297 mm sheet.
  EXPECT_EQ(doc.labelSettings.rows, 6);
  EXPECT_EQ(w->recomputations(), before + 2);
}

TEST_F(NewLabelWindowTest, TypedFieldsReachTheLabel) {
  auto w = open();
  type(*w, names::标签宽度框, "40");
  type(*w, names::标签高度框, "25");
  type(*w, names::左边位置编辑框, "5");
  type(*w, names::顶边位置编辑框, "4");
  EXPECT_FLOAT_EQ(doc.labelPage.width, 40.0f);
  EXPECT_FLOAT_EQ(doc.labelSettings.leftMargin, 5.0f);
  // With 2 mm gaps, four across need 5 + 4×40 + 3×2 = 171 of 210 mm and ten down 4 + 10×25 + 9×2 =
  // 272 of 297 mm. Turned to landscape below, the sheet holds seven by seven.
  EXPECT_EQ(text(*w, names::打印列数), u("4"));
  EXPECT_EQ(text(*w, names::打印行数), u("10"));
  click(*w, names::横向单选框);
  EXPECT_EQ(doc.labelSettings.orientation, 1);
  EXPECT_EQ(text(*w, names::打印列数), u("7"));
  EXPECT_EQ(text(*w, names::打印行数), u("7"));
  showPageOf(find<QWidget>(*w, names::标签宽度框));
  test::screenshot(*w, "new-label-window-landscape");
  click(*w, names::垂直排列单选框);
  EXPECT_EQ(doc.labelSettings.arrangement, 1);
  EXPECT_FALSE(find<QRadioButton>(*w, names::水平排列单选框)->isChecked());
  click(*w, names::打印镜像选择框);
  EXPECT_EQ(doc.labelSettings.mirror, 1);
  // With the mirror on, the caption beside the margin box speaks of the right side instead of the
  // left.
  EXPECT_EQ(find<QLabel>(*w, names::透明标签9)->text(), u("右边留空:"));
  // The custom paper's boxes open; leaving one tidies it without a layout.
  QComboBox* paper = find<QComboBox>(*w, names::纸张组合框);
  // setCurrentIndex does not emit `activated`, which Qt reserves for a choice by the user, so the
  // test emits it. Both are needed: the index for what the combo shows, the signal for the
  // window's handler.
  paper->setCurrentIndex(9);
  emit paper->activated(9);
  QLineEdit* paperWidth = find<QLineEdit>(*w, names::纸张宽度编辑框);
  ASSERT_TRUE(paperWidth->isEnabled());
  type(*w, names::纸张宽度编辑框, "150");
  EXPECT_FLOAT_EQ(doc.labelSettings.paperWidth, 150.0f);
  const int before = w->recomputations();
  // Sent by hand, so the step does not depend on the test's window holding the keyboard focus.
  QFocusEvent leave(QEvent::FocusOut);
  QApplication::sendEvent(paperWidth, &leave);
  // Leaving the box only rewrites its text with two decimals. The number is still 150, so no
  // layout is due.
  EXPECT_EQ(paperWidth->text(), u("150.00"));
  EXPECT_EQ(w->recomputations(), before);
  // A paper of the list fills both boxes.
  paper->setCurrentIndex(3);
  emit paper->activated(3);
  EXPECT_EQ(paperWidth->text(), u("297.00"));
  EXPECT_FALSE(paperWidth->isEnabled());
  // Shapes, by radio and by picture.
  QTest::mouseClick(find<QLabel>(*w, names::图片框6), Qt::LeftButton);
  EXPECT_TRUE(find<QRadioButton>(*w, names::标签圆角矩形单选框)->isChecked());
  EXPECT_FALSE(find<QRadioButton>(*w, names::标签矩形单选框)->isChecked());
  EXPECT_TRUE(find<QLineEdit>(*w, names::标签圆角角度)->isEnabled());
  type(*w, names::标签圆角角度, "3");
  EXPECT_EQ(doc.labelPage.shape, 2);
  EXPECT_FLOAT_EQ(doc.labelPage.cornerSize, 3.0f);
  clickStep(*w, names::标签圆角角度, "_上");
  EXPECT_FLOAT_EQ(doc.labelPage.cornerSize, 4.0f);
  click(*w, names::标签菱形单选框);
  EXPECT_EQ(doc.labelPage.shape, 3);
  // Only the rounded rectangle uses a corner size, so any other shape closes the box again.
  EXPECT_FALSE(find<QLineEdit>(*w, names::标签圆角角度)->isEnabled());
  // The driver radios choose the resolution combo's use only.
  click(*w, names::像素驱动单选框);
  EXPECT_TRUE(find<QComboBox>(*w, names::打印机分辨率组合框)->isEnabled());
}

TEST_F(NewLabelWindowTest, PrinterKindAndAutoFit) {
  auto w = open();
  type(*w, names::标签宽度框, "40");
  type(*w, names::标签高度框, "25");
  click(*w, names::标签打印机单选框);
  EXPECT_EQ(doc.labelSettings.printerKind, 1);
  EXPECT_FALSE(find<QComboBox>(*w, names::纸张组合框)->isEnabled());
  // A roll has no listed paper; its size follows from the labels. The combo therefore moves to the
  // custom item and is locked, and the row count is locked with it, leaving the columns to be
  // typed.
  EXPECT_EQ(find<QComboBox>(*w, names::纸张组合框)->currentIndex(), 9);
  EXPECT_FALSE(find<QCheckBox>(*w, names::自动计算选择框)->isChecked());
  EXPECT_FALSE(find<QLineEdit>(*w, names::打印行数)->isEnabled());
  EXPECT_TRUE(find<QLineEdit>(*w, names::打印列数)->isEnabled());
  type(*w, names::打印列数, "3");
  // Three 40 mm labels and two 2 mm gaps make 124 mm, with no margins added, and one row is 25 mm
  // high. The run's layout holds the same width in tenths of a millimetre, 1240.
  EXPECT_EQ(text(*w, names::纸张宽度编辑框), u("124.00"));
  EXPECT_EQ(text(*w, names::纸张高度编辑框), u("25.00"));
  EXPECT_FLOAT_EQ(run.layout().pageWidth, 1240.0f);
  EXPECT_EQ(doc.labelSettings.rollColumns, 3);
  // Emptying a count box gives one label.
  type(*w, names::打印列数, "");
  QTest::keyClick(find<QLineEdit>(*w, names::打印列数), Qt::Key_Backspace);
  EXPECT_EQ(text(*w, names::打印列数), u("1"));
  click(*w, names::普通打印机单选框);
  EXPECT_EQ(text(*w, names::顶边位置编辑框), u("4.00"));
  EXPECT_EQ(text(*w, names::左边位置编辑框), u("5.00"));
  EXPECT_EQ(find<QComboBox>(*w, names::纸张组合框)->currentText(), u("A4"));
  EXPECT_TRUE(find<QCheckBox>(*w, names::自动计算选择框)->isChecked());
  // Auto fit is back on and the left margin is 5 mm again, so the roll's count is replaced by the
  // fitted one: a fifth label would need 213 of 210 mm.
  EXPECT_EQ(text(*w, names::打印列数), u("4"));
  // Auto fit off keeps the fitted counts, ready to edit, without a layout.
  const int before = w->recomputations();
  click(*w, names::自动计算选择框);
  EXPECT_EQ(w->recomputations(), before);
  EXPECT_TRUE(find<QLineEdit>(*w, names::打印行数)->isEnabled());
  // Eleven rows take 4 + 11×25 = 279 mm and a twelfth would need 304 of 297. With a 2 mm gap only
  // ten would fit.
  EXPECT_EQ(text(*w, names::打印行数), u("11"));  // the roll left no vertical gap
  // Fitted again, an unusable layout warns and keeps the last picture.
  click(*w, names::自动计算选择框);
  // Taken with the label 40 mm wide. Typing "400" passes through "4" and "40", so the last usable
  // layout before the warning is again the one in this picture.
  const QImage picture = w->previewPicture();
  type(*w, names::标签宽度框, "400");
  EXPECT_FALSE(find<QLabel>(*w, names::警告标签)->isHidden());
  EXPECT_EQ(find<QLabel>(*w, names::警告标签)->text(), u("纸张尺寸小于标签尺寸！"));
  EXPECT_EQ(w->previewPicture(), picture);
}

TEST_F(NewLabelWindowTest, OkMakesTheLabelOfTheFields) {
  platform::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))};
  platform::ClockOverride useClock{clock};
  openLabel();
  // Set away from its default to show that the zoom belongs to the view and is not reset with the
  // label.
  doc.zoomFactor = 2.0f;
  auto w = open();
  type(*w, names::标签宽度框, "40");
  type(*w, names::标签高度框, "25");
  click(*w, names::标签圆形单选框);
  find<QPlainTextEdit>(*w, names::作品说明编辑框)->setPlainText(u("货架"));
  click(*w, names::标签打开时提示);
  // The blank at the end is trimmed, so the two boxes agree and "abc" is what the header keeps.
  type(*w, names::密码编辑框1, "abc ");
  type(*w, names::密码编辑框2, "abc");
  // Taken before OK, as the yardstick for the settings: the label must get exactly what these
  // fields translate to.
  const newlabel::NewLabelFields fields = w->fields();
  click(*w, names::确认);
  EXPECT_FALSE(w->isVisible());
  // The expected page is built from nothing rather than copied from the old one, so a member left
  // over from the previous label would fail the comparison.
  document::LabelPage page;
  page.width = 40.0f;
  page.height = 25.0f;
  page.shape = 1;
  page.backgroundColour = 0xFFFFFF;
  page.texture = 1;
  page.textureColour = document::kNoColour;
  EXPECT_EQ(doc.labelPage, page);
  EXPECT_EQ(doc.labelSettings, newlabel::labelSettingsFromFields(fields));
  // No left margin was typed here: five labels and four gaps take 5×40 + 4×2 = 208 of 210 mm. With
  // the 5 mm margin of the other tests only four fit.
  EXPECT_EQ(doc.labelSettings.columns, 5);
  EXPECT_TRUE(doc.objectList.empty());
  EXPECT_EQ(doc.currentFilePath, "");
  EXPECT_EQ(doc.documentOpen, 1);
  EXPECT_FLOAT_EQ(doc.zoomFactor, 2.0f);  // the view's zoom stays
  EXPECT_EQ(doc.designHeader.workDescription, platform::gbk("货架"));
  EXPECT_EQ(doc.designHeader.showTipOnOpen, 1);
  EXPECT_EQ(doc.designHeader.password, "abc");
  EXPECT_EQ(doc.designHeader.createdTime, platform::gbk("2024年3月5日9时7分2秒"));
  EXPECT_EQ(views.caption, platform::gbk("Quilbar 通用条码标签设计系统"));
  // These three refreshes must come last and in this order. The size is asserted first because
  // stepping back three from the end of a shorter vector would be undefined.
  const std::vector<std::string> tail = {"history", "tool panel", "undo looks"};
  ASSERT_GE(views.calls.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(views.calls.end() - 3, views.calls.end()), tail);
  // The choices are the next window's defaults.
  EXPECT_EQ(stored("width"), "40");
  EXPECT_EQ(stored("shape"), "1");
  EXPECT_EQ(stored("lieshu"), "5");
}

TEST_F(NewLabelWindowTest, OkIsRefusedBeforeAnythingChanges) {
  const struct Row {
    const char* name;
    platform::ControlName box;
    const char* typed;
    const char* message;
  } rows[] = {
      {"passwords differ", names::密码编辑框1, "abc", "重复输入的密码不相同！"},
      {"label larger than the paper", names::标签宽度框, "300", "纸张尺寸小于标签尺寸！"},
      {"label without height", names::标签高度框, "0", "纸张尺寸小于标签尺寸！"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The fixture runs SetUp once for the whole test, so it is repeated for each row.
    SetUp();
    doc = document::LabelDocument{};
    openLabel();
    auto w = open();
    type(*w, row.box, row.typed);
    // The scripted dialogs keep their messages from row to row, and typing might add one, so only
    // the increase caused by OK is checked.
    const int messages = int(dialogs.messages().size());
    click(*w, names::确认);
    ASSERT_EQ(int(dialogs.messages().size()), messages + 1);
    EXPECT_EQ(dialogs.messages().back().text, u(row.message));
    EXPECT_EQ(dialogs.messages().back().icon, platform::MessageIcon::Stop);
    EXPECT_TRUE(w->isVisible());
    // Objects, path and stored defaults must be untouched, so all checks have to pass before OK
    // clears or stores anything. Page and settings are not compared, because the open window's
    // layouts have rewritten them.
    EXPECT_EQ(doc.objectList.size(), 1u);
    EXPECT_EQ(doc.currentFilePath, "/labels/shelf.qbx");
    EXPECT_EQ(stored("width"), "<none>");
  }
}

// 取消, Esc and the close box put back the open label's settings, page and
// path, which the window's layouts rewrote.
TEST_F(NewLabelWindowTest, CancelAndCloseBoxChangeNothing) {
  const struct Row {
    const char* name;
    std::function<void(NewLabelWindow&)> leave;
  } rows[] = {
      {"取消",
       [](NewLabelWindow& w) {
         QTest::mouseClick(platform::findControl<QPushButton>(w, names::取消), Qt::LeftButton);
       }},
      {"close box", [](NewLabelWindow& w) { w.close(); }},
      {"Esc", [](NewLabelWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doc = document::LabelDocument{};
    openLabel();
    const document::LabelDocument before = doc;
    auto w = open();
    type(*w, names::标签宽度框, "44");
    // Proves that the layout really did change the open label; otherwise the comparison after
    // leaving would show nothing.
    EXPECT_FLOAT_EQ(doc.labelPage.width, 44.0f);
    row.leave(*w);
    EXPECT_FALSE(w->isVisible());
    // The whole document is compared, so a member that a layout starts to write and the window
    // does not put back fails here for all three ways out.
    EXPECT_EQ(doc, before);
    EXPECT_EQ(stored("width"), "<none>");
  }
  // With no label open there is nothing to put back.
  doc = document::LabelDocument{};
  // With documentOpen at 0, closing must not make the label that the layouts filled in count as
  // open.
  auto w = open();
  w->close();
  EXPECT_EQ(doc.documentOpen, 0);
}

TEST_F(NewLabelWindowTest, TemplatePageOpensTheChosenTemplate) {
  const std::string shelf = writeTemplate("其他类", "shelf.qbx", 62.0f);
  writeTemplate("_画条码图形", "codes.QBX", 70.0f);
  {
    // The inner block closes the stream, so the file is complete before the window lists it.
    std::ofstream broken(platform::toNativePath(platform::folderOfPath(shelf)) / "broken.qbx");
    broken << "not a label";
  }
  openLabel();
  auto w = open();
  platform::findControl<QTabWidget>(*w, names::高级选择夹)->setCurrentIndex(0);
  QApplication::processEvents();
  auto* tree = find<QTreeWidget>(*w, names::树型框1);
  auto* list = find<QListWidget>(*w, names::模板列表框);
  // No user folder: the tree starts on "其他类".
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem()->text(0), u("其他类"));
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  // Sorted because this checks which templates are listed, by name without extension, and not
  // their order. The broken one is listed too, since its content only matters when it is opened.
  entries.sort();
  EXPECT_EQ(entries, (QStringList{u("broken"), u("shelf")}));
  // A category clicked lists its templates; a template in capitals counts.
  const auto clickCategory = [&](QTreeWidgetItem* item) {
    // Making the item current first brings it into view, so its rectangle is a valid place to
    // click. The mouse event goes to the viewport, where item views receive theirs.
    tree->setCurrentItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  };
  clickCategory(tree->topLevelItem(0)->child(1));
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), u("codes"));
  // A template that does not open leaves the label as it was.
  clickCategory(tree->topLevelItem(1)->child(0));
  const auto chooseEntry = [&](const char* entry) {
    const QList<QListWidgetItem*> found = list->findItems(u(entry), Qt::MatchExactly);
    // A failed ASSERT leaves only the lambda, not the test; it keeps `found[0]` from being read
    // out of an empty list.
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
  };
  chooseEntry("broken");
  // Taken with the window already open, right before OK, so it shows what the failed opening
  // itself changes. The window must also stay open for another choice.
  const document::LabelDocument before = doc;
  click(*w, names::确认);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(doc.objectList, before.objectList);
  EXPECT_EQ(doc.currentFilePath, before.currentFilePath);
  // The good one becomes a new untitled label: 保存 will ask for a name
  // rather than write into the library.
  chooseEntry("shelf");
  click(*w, names::确认);
  EXPECT_FALSE(w->isVisible());
  // 62 is the width stored in the template, so the page came from the file and not from the
  // window's own fields.
  EXPECT_FLOAT_EQ(doc.labelPage.width, 62.0f);
  EXPECT_EQ(doc.currentFilePath, "");
  EXPECT_EQ(doc.documentOpen, 1);
  EXPECT_NE(stored("width"), "<none>");  // OK stores the choices also for a template
}

TEST_F(NewLabelWindowTest, DoubleClickOpensATemplateWithoutStoringDefaults) {
  writeTemplate("其他类", "shelf.qbx", 62.0f);
  auto w = open();
  platform::findControl<QTabWidget>(*w, names::高级选择夹)->setCurrentIndex(0);
  QApplication::processEvents();
  auto* list = find<QListWidget>(*w, names::模板列表框);
  ASSERT_EQ(list->count(), 1);
  const QPoint entry = list->visualItemRect(list->item(0)).center();
  // The plain click selects the entry as a user's first press does, and the double click then
  // opens it at the same spot.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FLOAT_EQ(doc.labelPage.width, 62.0f);
  EXPECT_EQ(doc.currentFilePath, "");
  // Unlike OK with a template selected, the double click skips storing the window's choices.
  EXPECT_EQ(stored("width"), "<none>");
}

TEST_F(NewLabelWindowTest, HelpAndOpenButtons) {
  auto w = open();
  click(*w, names::帮助);
  platform::findControl<QTabWidget>(*w, names::高级选择夹)->setCurrentIndex(0);
  click(*w, names::帮助);
  // The help topic follows the page in front: the first click came from the page the window opens
  // on, the second from the template page.
  EXPECT_EQ(views.help, (std::vector<std::string>{"/gnjs/1.htm", "/gnjs/2.htm"}));
  // 打开 cancelled: the window stays as it was.
  const newlabel::NewLabelFields fields = w->fields();
  click(*w, names::打开);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->fields(), fields);
  // Empty after a cancelled dialog, so whoever opened the window finds no label to load.
  EXPECT_FALSE(w->labelToOpen().has_value());
}

// The template page's preview: the first template drawn when the page is
// first shown, with its sizes beside it; a template that does not open
// changes neither; a protected one shows its notice and no sizes.
TEST_F(NewLabelWindowTest, TemplatePagePreviewsTheSelectedTemplate) {
  const auto writeLabel = [](const char* category, const char* name, const std::string& password) {
    document::LabelDocument stored;
    stored.labelPage.width = 90.0f;
    stored.labelPage.height = 55.0f;
    stored.labelPage.backgroundColour = 0xFFFFFF;
    stored.labelPage.texture = 1;
    stored.labelSettings.paperWidth = 210.0f;
    stored.labelSettings.paperHeight = 297.0f;
    // A stored quantity of 0 is shown as 1 in the information text below.
    stored.labelSettings.labelQuantity = 0;
    stored.designHeader.password = password;
    stored.documentOpen = 1;
    document::LayerEntry box;
    box.object.setKind(document::ObjectType::Rectangle);
    box.object.points = {document::DocPoint{2500, 1500}, document::DocPoint{6500, 4000}};
    box.object.rectangle() = {1, 0.5f, 0x800000, document::kNoColour, document::kHatchNone, 0, 0, 0, 0};
    stored.objectList.push_back(box);
    const std::filesystem::path folder =
        platform::programFolderPath() / "Template" / platform::gbkToUtf8(platform::gbk(category));
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(file::saveLabelFile(platform::fromNativePath(folder / name), stored));
  };
  writeLabel("其他类", "card.qbx", {});
  writeLabel("_画条码图形", "locked.qbx", "secret");
  // The folder exists already because writeLabel has created it for "locked.qbx". The stream is a
  // temporary, so the file is closed at the end of the statement.
  std::ofstream(platform::programFolderPath() / "Template" /
                platform::gbkToUtf8(platform::gbk("_画条码图形")) / "broken.qbx")
      << "not a label";
  auto w = open();
  auto* info = find<QLabel>(*w, names::标签信息标签);
  auto* shown = find<newlabel::PreviewCanvas>(*w, names::画板1);
  auto* whole = find<newlabel::PreviewCanvas>(*w, names::画板2);
  EXPECT_EQ(info->text(), u("标签尺寸:\r\n纸张尺寸:\r\n打印数量:"));
  EXPECT_EQ(shown->size(), QSize(133, 190));
  // The template page is not in front yet, so no template has been read or drawn and the text
  // holds its three captions without values.
  EXPECT_TRUE(shown->picture().isNull());
  const document::LabelDocument before = doc;
  platform::findControl<QTabWidget>(*w, names::高级选择夹)->setCurrentIndex(0);
  QApplication::processEvents();
  auto* list = find<QListWidget>(*w, names::模板列表框);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(info->text(), u("标签尺寸: 90.00mm × 55.00mm\r\n纸张尺寸: 210.00mm × 297.00mm\r\n打印数量: 1"));
  EXPECT_FALSE(whole->isVisible());
  // 90 mm at 96 dots per inch give 90 × 96 / 25.4 = 340.16, so 340 pixels. The second canvas stays
  // hidden and still holds the picture at this full size; the visible one has the same picture and
  // fits it into its 133 × 190.
  EXPECT_EQ(whole->picture().width(), qRound(90 * 96 / 25.4));
  EXPECT_EQ(shown->picture(), whole->picture());
  EXPECT_EQ(doc, before) << "the preview reads the template into a document of its own";
  test::screenshot(*w, "new_label_template_page");
  // Another category; a broken template changes nothing, a protected one shows its notice.
  auto* tree = find<QTreeWidget>(*w, names::树型框1);
  QTreeWidgetItem* barcodes = tree->topLevelItem(0)->child(1);
  tree->setCurrentItem(barcodes);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(barcodes).center());
  // Taken after the change of category and before an entry is clicked, as the state that the
  // broken template must leave behind.
  const QImage card = shown->picture();
  const QString cardInfo = info->text();
  const auto choose = [&](const char* entry) {
    const QList<QListWidgetItem*> found = list->findItems(u(entry), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  };
  choose("broken");
  EXPECT_EQ(shown->picture(), card);
  EXPECT_EQ(info->text(), cardInfo);
  choose("locked");
  EXPECT_EQ(info->text(), u("标签尺寸:\r\n纸张尺寸:\r\n打印数量:"));
  // The notice is looked for in what the canvas displays, not in the picture it was given.
  const QImage locked = shown->shownImage();
  int red = 0;
  for (int y = 0; y < locked.height(); ++y)
    for (int x = 0; x < locked.width(); ++x) red += (locked.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
  EXPECT_GT(red, 30);
  EXPECT_TRUE(dialogs.inputs().empty()) << "no password is asked";
  // Coming back to the page with a row chosen draws nothing new.
  const QImage notice = shown->picture();
  // Leaving and returning would draw the first template again if the page did not check for a
  // chosen row; the notice of the protected one must still be there.
  platform::findControl<QTabWidget>(*w, names::高级选择夹)->setCurrentIndex(1);
  platform::findControl<QTabWidget>(*w, names::高级选择夹)->setCurrentIndex(0);
  EXPECT_EQ(shown->picture(), notice);
  EXPECT_LE(w->frameGeometry().width(), 1024);
  EXPECT_LE(w->frameGeometry().height(), 768);
}

// The print settings window offscreen: its pages and mode rules, the boxes'
// bounds and clamps, the layout refresh's status line and start slot, and
// what 确定 and 取消 leave in the label, checked again after a save and a
// reopen.

#include "app/print_windows/print_settings_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/print_windows/print_settings_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/app_fixture.h"

namespace qb::app {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A 50 x 30 mm label on an A4 sheet, three across and eight down typed in.
document::LabelDocument sheetLabel() {
  document::LabelDocument doc;
  doc.documentOpen = 1;
  doc.labelPage.width = 50.0f;
  doc.labelPage.height = 30.0f;
  document::LabelSettings& s = doc.labelSettings;
  s.paperIndex = 4;
  s.paperWidth = 210.0f;
  s.paperHeight = 297.0f;
  s.horizontalGap = 2.0f;
  s.verticalGap = 2.0f;
  s.topMargin = 4.0f;
  s.leftMargin = 5.0f;
  s.startPosition = 1;
  s.labelQuantity = 30;
  s.columns = 3;
  s.rows = 8;
  s.rollColumns = 1;
  s.cutLineLength = 3.0f;
  s.cutLineWidth = 0.2f;
  s.bleed = 3.0f;
  s.quantity.copiesPerLabel = 1;
  return doc;
}

class PrintSettingsWindowTest : public apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    qb::app::labelDocument() = sheetLabel();
  }
  document::LabelDocument& doc() { return qb::app::labelDocument(); }

  std::unique_ptr<PrintSettingsWindow> open() {
    PrintSettingsHooks hooks;
    hooks.takeSnapshot = [this] { ++snapshots; };
    hooks.setPaperSize = [this](float w, float h) { paper = {w, h}; };
    auto window = std::make_unique<PrintSettingsWindow>(doc(), programDesigner().printRun(), hooks);
    window->show();
    return window;
  }
  template <typename W>
  static W* child(QWidget& window, qb::platform::ControlName name) {
    return apptest::namedChild<W>(window, name);
  }
  static QLineEdit* box(QWidget& window, qb::platform::ControlName name) {
    return child<QLineEdit>(window, name);
  }
  static void loseFocus(QLineEdit* edit) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
  }
  static QString status(QWidget& window) {
    return child<QLabel>(window, qb::app::print_settings_window::提示标签)->text();
  }

  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  int snapshots = 0;
  std::pair<float, float> paper{0, 0};
};

TEST_F(PrintSettingsWindowTest, OpensWithItsPagesCaptionsAndTheRecordsValues) {
  auto window = open();
  EXPECT_EQ(window->windowTitle(), u("打印设置"));
  auto* tabs = window->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 5);
  const char* titles[] = {"打印驱动", "纸张", "位置", "高级", "多份打印"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i), u(titles[i]));
  const struct {
    qb::platform::ControlName name;
    const char* text;
  } buttons[] = {{qb::app::print_settings_window::打印, "打印(&P)"},
                 {qb::app::print_settings_window::预览, "打印预览(&V)"},
                 {qb::app::print_settings_window::确认, "确定(&O)"},
                 {qb::app::print_settings_window::取消, "取消(&C)"},
                 {qb::app::print_settings_window::帮助, "帮助(&H)"},
                 {qb::app::print_settings_window::页眉设置按钮, "设置(&H)"},
                 {qb::app::print_settings_window::页码设置按钮, "设置(&U)"}};
  for (const auto& b : buttons) EXPECT_EQ(child<QPushButton>(*window, b.name)->text(), u(b.text));
  EXPECT_TRUE(child<QRadioButton>(*window, qb::app::print_settings_window::普通打印机单选框)->isChecked());
  const struct {
    qb::platform::ControlName name;
    const char* text;
  } boxes[] = {{qb::app::print_settings_window::纸张宽度编辑框, "210.00"},
               {qb::app::print_settings_window::纸张高度编辑框, "297.00"},
               {qb::app::print_settings_window::左边位置编辑框, "5.00"},
               {qb::app::print_settings_window::顶边位置编辑框, "4.00"},
               {qb::app::print_settings_window::水平间距编辑框, "2.00"},
               {qb::app::print_settings_window::打印列数, "3"},
               {qb::app::print_settings_window::打印行数, "8"},
               {qb::app::print_settings_window::标签数量编辑框, "30"},
               {qb::app::print_settings_window::单条复制编辑框, "1"},
               {qb::app::print_settings_window::裁切出血编辑框, "3.00"},
               {qb::app::print_settings_window::水平校正编辑框, "0.00"}};
  for (const auto& b : boxes) EXPECT_EQ(box(*window, b.name)->text(), u(b.text)) << b.name;
  EXPECT_EQ(child<QComboBox>(*window, qb::app::print_settings_window::纸张组合框)->currentText(), u("A4"));
  EXPECT_FALSE(box(*window, qb::app::print_settings_window::纸张宽度编辑框)->isEnabled());
  EXPECT_EQ(status(*window), u("可以打印 2 页/每页 24 个( 共 30 个)"));
  EXPECT_FALSE(window->thumbnail().isNull());
  EXPECT_LE(window->sizeHint().width(), 1024);
  EXPECT_LE(window->sizeHint().height(), 740);
  for (int i = 0; i < 5; ++i) {
    tabs->setCurrentIndex(i);
    apptest::screenshot(*window, "print_settings_window_" + std::to_string(i + 1));
  }
}

TEST_F(PrintSettingsWindowTest, StartSlotBeyondThePageComesBackToItsLastSlot) {
  doc().labelSettings.startPosition = 30;
  auto window = open();
  EXPECT_EQ(box(*window, qb::app::print_settings_window::打印起始位置编辑框)->text(), u("24"));
  EXPECT_EQ(window->editedSettings().startPosition, 24);
  // The start spinner stops at the page's slots.
  qb::apptest::stepButton(*window, qb::app::print_settings_window::打印起始位置编辑框, "_增加")->click();
  EXPECT_EQ(box(*window, qb::app::print_settings_window::打印起始位置编辑框)->text(), u("24"));
  qb::apptest::stepButton(*window, qb::app::print_settings_window::打印起始位置编辑框, "_减少")->click();
  EXPECT_EQ(box(*window, qb::app::print_settings_window::打印起始位置编辑框)->text(), u("23"));
}

TEST_F(PrintSettingsWindowTest, CountBoxesTakeWholeLabelsOfAtLeastOne) {
  auto window = open();
  QLineEdit* columns = box(*window, qb::app::print_settings_window::打印列数);
  const struct {
    const char* typed;
    const char* shown;
    int columns;
  } rows[] = {{"0", "1", 1}, {"-2", "1", 1}, {"2.7", "2", 2}, {"x", "1", 1}};
  for (const auto& r : rows) {
    columns->setText(u(r.typed));
    EXPECT_EQ(columns->text(), u(r.shown)) << r.typed;
    EXPECT_EQ(window->editedSettings().columns, r.columns) << r.typed;
  }
}

// What a user can type is what a label may hold: a larger count comes
// back to the bound, an exponent included.
TEST_F(PrintSettingsWindowTest, CountBoxesStopAtTheMostALabelMayHold) {
  auto window = open();
  const struct {
    qb::platform::ControlName box;
    const char* typed;
    const char* shown;
  } rows[] = {
      {qb::app::print_settings_window::标签数量编辑框, "1000000", "999999"},
      {qb::app::print_settings_window::标签数量编辑框, "999999", "999999"},
      {qb::app::print_settings_window::单条复制编辑框, "1e9", "9999"},
      {qb::app::print_settings_window::单条复制编辑框, "10000", "9999"},
      {qb::app::print_settings_window::打印列数, "1000", "999"},
      {qb::app::print_settings_window::打印行数, "99999999999", "999"},
  };
  for (const auto& r : rows) {
    box(*window, r.box)->setText(u(r.typed));
    EXPECT_EQ(box(*window, r.box)->text(), u(r.shown)) << r.box << " " << r.typed;
  }
  EXPECT_EQ(window->editedSettings().quantity.copiesPerLabel, 9999);
  EXPECT_EQ(window->editedSettings().rows, 999);
}

TEST_F(PrintSettingsWindowTest, LengthBoxesRewriteTwoDecimalsAndKeepTheirBounds) {
  auto window = open();
  const struct {
    qb::platform::ControlName name;
    const char* typed;
    const char* shown;
  } rows[] = {{qb::app::print_settings_window::裁切出血编辑框, "0.5", "1.00"},
              {qb::app::print_settings_window::线宽编辑框, "0.05", "0.10"},
              {qb::app::print_settings_window::线长编辑框, "-4", "1.00"},
              {qb::app::print_settings_window::水平间距编辑框, "3.456", "3.46"},
              {qb::app::print_settings_window::顶边位置编辑框, "-1", "-1.00"}};
  for (const auto& r : rows) {
    QLineEdit* edit = box(*window, r.name);
    edit->setEnabled(true);
    edit->setText(u(r.typed));
    loseFocus(edit);
    EXPECT_EQ(edit->text(), u(r.shown)) << r.name;
  }
  qb::apptest::stepButton(*window, qb::app::print_settings_window::线宽编辑框, "_减少")->click();
  EXPECT_EQ(box(*window, qb::app::print_settings_window::线宽编辑框)->text(), u("0.10"));
  qb::apptest::stepButton(*window, qb::app::print_settings_window::水平间距编辑框, "_增加")->click();
  EXPECT_EQ(box(*window, qb::app::print_settings_window::水平间距编辑框)->text(), u("4.46"));
  EXPECT_FLOAT_EQ(window->editedSettings().horizontalGap, 4.46f);
}

TEST_F(PrintSettingsWindowTest, ModeSwitchesEnableWhatTheModeUses) {
  auto window = open();
  auto radio = [&](qb::platform::ControlName name) { return child<QRadioButton>(*window, name); };
  auto enabled = [&](qb::platform::ControlName name) { return child<QWidget>(*window, name)->isEnabled(); };
  radio(qb::app::print_settings_window::裁切线_边框)->click();
  EXPECT_TRUE(enabled(qb::app::print_settings_window::线宽编辑框));
  EXPECT_FALSE(enabled(qb::app::print_settings_window::线长编辑框));
  EXPECT_FALSE(enabled(qb::app::print_settings_window::裁切出血编辑框));
  radio(qb::app::print_settings_window::裁切线_裁切线1)->click();
  for (qb::platform::ControlName name :
       {qb::app::print_settings_window::线宽编辑框, qb::app::print_settings_window::线长编辑框,
        qb::app::print_settings_window::裁切出血编辑框})
    EXPECT_TRUE(enabled(name)) << name;
  radio(qb::app::print_settings_window::裁切线_定位点)->click();
  for (qb::platform::ControlName name :
       {qb::app::print_settings_window::线宽编辑框, qb::app::print_settings_window::线长编辑框,
        qb::app::print_settings_window::裁切出血编辑框})
    EXPECT_FALSE(enabled(name)) << name;

  EXPECT_FALSE(enabled(qb::app::print_settings_window::打印机分辨率组合框));
  radio(qb::app::print_settings_window::像素驱动单选框)->click();
  EXPECT_TRUE(enabled(qb::app::print_settings_window::打印机分辨率组合框));

  EXPECT_FALSE(enabled(qb::app::print_settings_window::页码设置按钮));
  child<QCheckBox>(*window, qb::app::print_settings_window::打印页码)->click();
  EXPECT_TRUE(enabled(qb::app::print_settings_window::页码设置按钮));
  EXPECT_EQ(window->editedSettings().pageNumbers.alignment, 1);
  EXPECT_FLOAT_EQ(window->editedSettings().pageNumbers.edgeMargin, 5.0f);

  child<QCheckBox>(*window, qb::app::print_settings_window::打印镜像选择框)->click();
  EXPECT_TRUE(window->findChild<QLabel*>(u("右边留空:")) != nullptr || [&] {
    for (QLabel* l : window->findChildren<QLabel*>())
      if (l->text() == u("右边留空:")) return true;
    return false;
  }());

  QComboBox* papers = child<QComboBox>(*window, qb::app::print_settings_window::纸张组合框);
  const QString before = status(*window);
  papers->setCurrentIndex(papers->count() - 1);
  emit papers->activated(papers->count() - 1);
  EXPECT_TRUE(enabled(qb::app::print_settings_window::纸张宽度编辑框));
  EXPECT_EQ(status(*window), before);  // no redraw until a size changes

  child<QCheckBox>(*window, qb::app::print_settings_window::自动计算选择框)->click();
  EXPECT_FALSE(enabled(qb::app::print_settings_window::打印列数));
  EXPECT_EQ(window->editedSettings().autoFit, 1);
}

TEST_F(PrintSettingsWindowTest, LabelPrinterWhileLandscapeWithPageNumbersWarnsOnce) {
  doc().labelSettings.orientation = 1;
  doc().labelSettings.printPageNumbers = 1;
  auto window = open();
  child<QRadioButton>(*window, qb::app::print_settings_window::标签打印机单选框)->click();
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("不支持标签横向的<页眉、页码>打印！"));
  EXPECT_FALSE(child<QCheckBox>(*window, qb::app::print_settings_window::打印页码)->isChecked());
  EXPECT_FALSE(child<QCheckBox>(*window, qb::app::print_settings_window::打印页眉)->isChecked());
  const document::LabelSettings& s = window->editedSettings();
  EXPECT_EQ(s.printerKind, 1);
  EXPECT_EQ(s.printPageNumbers, 0);
  for (qb::platform::ControlName name :
       {qb::app::print_settings_window::垂直间距编辑框, qb::app::print_settings_window::打印起始位置编辑框,
        qb::app::print_settings_window::水平排列单选框, qb::app::print_settings_window::自动计算选择框,
        qb::app::print_settings_window::纸张组合框, qb::app::print_settings_window::打印行数,
        qb::app::print_settings_window::裁切线_裁切线1})
    EXPECT_FALSE(window->findChild<QWidget*>(name.text())->isEnabled()) << name;
  // The roll's page: a label on its side, one column.
  EXPECT_EQ(box(*window, qb::app::print_settings_window::纸张宽度编辑框)->text(), u("30.00"));
  EXPECT_EQ(box(*window, qb::app::print_settings_window::纸张高度编辑框)->text(), u("50.00"));
  EXPECT_TRUE(status(*window).contains(u(" 排/每排 ")));
  apptest::screenshot(*window, "print_settings_window_label_printer");
}

TEST_F(PrintSettingsWindowTest, RollColumnsOfNothingShowOne) {
  doc().labelSettings.rollColumns = 0;
  doc().labelSettings.columns = 0;
  doc().labelSettings.autoFit = 0;
  auto window = open();
  EXPECT_EQ(box(*window, qb::app::print_settings_window::打印列数)->text(), u("1"));
}

TEST_F(PrintSettingsWindowTest, CancelAndTheCloseBoxLeaveTheLabelAsItWas) {
  const document::LabelSettings before = doc().labelSettings;
  for (bool closeBox : {false, true}) {
    auto window = open();
    box(*window, qb::app::print_settings_window::水平间距编辑框)->setText(u("7"));
    child<QCheckBox>(*window, qb::app::print_settings_window::打印镜像选择框)->click();
    if (closeBox)
      window->close();
    else
      child<QPushButton>(*window, qb::app::print_settings_window::取消)->click();
    EXPECT_EQ(window->outcome(), PrintSettingsWindow::Outcome::Cancelled);
    EXPECT_EQ(doc().labelSettings, before);
    EXPECT_EQ(doc().documentModified, 0);
  }
  EXPECT_EQ(snapshots, 0);
}

TEST_F(PrintSettingsWindowTest, OkWithoutChangesTakesNoStep) {
  auto window = open();
  child<QPushButton>(*window, qb::app::print_settings_window::确认)->click();
  EXPECT_EQ(window->outcome(), PrintSettingsWindow::Outcome::Stored);
  EXPECT_EQ(snapshots, 0);
  EXPECT_EQ(doc().documentModified, 0);
}

TEST_F(PrintSettingsWindowTest, OkStoresTheChangesOnceAndTheyComeBackFromTheFile) {
  auto window = open();
  box(*window, qb::app::print_settings_window::水平间距编辑框)->setText(u("3.5"));
  box(*window, qb::app::print_settings_window::顶边位置编辑框)->setText(u("6"));
  child<QRadioButton>(*window, qb::app::print_settings_window::垂直排列单选框)->click();
  child<QCheckBox>(*window, qb::app::print_settings_window::打印镜像选择框)->click();
  child<QRadioButton>(*window, qb::app::print_settings_window::裁切线_裁切线2)->click();
  box(*window, qb::app::print_settings_window::线长编辑框)->setText(u("4"));
  box(*window, qb::app::print_settings_window::单条复制编辑框)->setText(u("2"));
  box(*window, qb::app::print_settings_window::打印起始位置编辑框)->setText(u("5"));
  box(*window, qb::app::print_settings_window::水平校正编辑框)->setText(u("0.25"));
  child<QPushButton>(*window, qb::app::print_settings_window::确认)->click();
  EXPECT_EQ(snapshots, 1);
  EXPECT_EQ(doc().documentModified, 1);
  EXPECT_FLOAT_EQ(paper.first, 210.0f);

  const std::filesystem::path file = apptest::freshProgramFolder() / "settings.qbx";
  ASSERT_TRUE(file::saveLabelFile(file.string(), doc()));
  document::LabelDocument reread;
  std::string path = file.string();
  ASSERT_TRUE(file::openLabelFile(path, reread, {}).opened);
  const document::LabelSettings& s = reread.labelSettings;
  EXPECT_FLOAT_EQ(s.horizontalGap, 3.5f);
  EXPECT_FLOAT_EQ(s.topMargin, 6.0f);
  EXPECT_EQ(s.arrangement, 1);
  EXPECT_EQ(s.mirror, 1);
  EXPECT_EQ(s.cutLineStyle, 4);
  EXPECT_FLOAT_EQ(s.cutLineLength, 4.0f);
  EXPECT_EQ(s.quantity.copiesPerLabel, 2);
  EXPECT_EQ(s.startPosition, 5);
  EXPECT_FLOAT_EQ(s.skewCorrectionX, 0.25f);
  EXPECT_EQ(s.columns, 3);
  EXPECT_EQ(s.rows, 8);
}

}  // namespace
}  // namespace qb::app

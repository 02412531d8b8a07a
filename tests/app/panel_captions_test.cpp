// The captions of the property panel's text, paragraph, picture, barcode
// and 2D code pages and of their content tabs, in the started program with
// an object of each kind drawn by the mouse: every caption and control the
// design names is there with its text, and the boxes start with theirs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/panel/content_names.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/serial_alphabet.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"

namespace fs = std::filesystem;
namespace panel = qb::editor::panel;

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// How a caption shows: the control's own caption (a button, a check box, a
// radio button); the label that names a box beside it; a label on a page
// of a tab control (`page`), or on the object's property page (-1); the
// text a box starts with; the caption of a tab (`page`).
enum class How { Caption, Beside, OnPage, Starts, Tab };

struct Shown {
  How how;
  platform::ControlName control;  // the tab control for OnPage and Tab; empty: the property page
  const char* text;
  int page = -1;
};

void append(std::vector<Shown>& rows, const std::vector<Shown>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

// The serial page of a content tab control.
std::vector<Shown> serialRows(const editor::SerialNames& n, platform::ControlName tabs, int page,
                              const char* heading) {
  return {{How::OnPage, tabs, heading, page},
          {How::Beside, n.step, "增减量:"},
          {How::Starts, n.step, "1"},
          {How::Caption, n.up, "递增"},
          {How::Caption, n.down, "递减"},
          {How::Caption, n.thresholdOn, "阈值:"},
          {How::Starts, n.threshold, "2"},
          {How::Beside, n.alphabet, "码表:"},
          {How::Starts, n.alphabet, "0123456789"},
          {How::Caption, n.updateAfterPrint, "打印后更新数据"}};
}

// The data-source and input pages of a content tab control.
std::vector<Shown> sourceAndInputRows(platform::ControlName tabs, int sourcePage, int inputPage,
                                      platform::ControlName wizard, platform::ControlName prompt,
                                      platform::ControlName length) {
  return {{How::OnPage, tabs, "连接数据库:", sourcePage},
          {How::Caption, wizard, "数据库连接向导"},
          {How::OnPage, tabs, "输入设置:", inputPage},
          {How::Starts, prompt, "请输入:"},
          {How::Starts, length, "0"},
          {How::OnPage, tabs, "(0为不限制)", inputPage}};
}

std::vector<Shown> codeRows(const editor::ContentNames& n) {
  std::vector<Shown> rows = {
      {How::Caption, n.fixed, "固定条码"},      {How::Caption, n.source, "数据库"},
      {How::Caption, n.serial, "流水条码"},     {How::Caption, n.input, "打印时输入"},
      {How::Caption, n.combined, "组合数据"},   {How::Caption, n.combinedButton, "设置"},
      {How::Tab, n.tabs, "数据库", 0},          {How::Tab, n.tabs, "打印时输入", 1},
      {How::Tab, n.tabs, "流水条码", 2},        {How::Beside, n.sourceCombo, "数据源名:"},
      {How::Beside, n.fieldCombo, "连接字段:"}, {How::Beside, n.prompt, "提示说明:"},
      {How::Beside, n.maxLength, "限制长度:"},  {How::Beside, n.serialNames->style, "进制:"}};
  append(rows, sourceAndInputRows(n.tabs, 0, 1, n.wizardButton, n.prompt, n.maxLength));
  append(rows, serialRows(*n.serialNames, n.tabs, 2, "流水条码设置:"));
  return rows;
}

std::vector<Shown> textRows() {
  std::vector<Shown> rows = {
      {How::Beside, panel::高级字颜色, "文字:"},
      {How::Beside, panel::高级字背景色, "背景:"},
      {How::Beside, panel::高级字间距框, "字距(mm):"},
      {How::Beside, panel::区域总宽度编辑框, "区域宽度:"},
      {How::OnPage, {}, "打印对齐:"},
      {How::Beside, panel::高级文字锁定宽度组合框, "锁定宽度:"},
      {How::Caption, panel::高级文字_右排列选择框, "右排列"},
      {How::Caption, panel::高级文字_图片方式选择框, "图片方式打印"},
      {How::OnPage, {}, "内容:"},
      {How::Caption, panel::高级文字_是否分段效果选择框, "字符分段"},
      {How::Caption, panel::高级文字_是否附加字符选择框, "附加字符"},
      {How::Caption, panel::高级文字_彩码选择框, "多彩文字"},
      {How::Caption, panel::高级文字属性按钮, "内容属性(&S)"},
      {How::Caption, panel::高级文字_特殊处理, "数据特殊处理"},
      {How::Caption, panel::高级文字_是否分段效果按钮, "设置"},
      {How::Caption, panel::高级文字_是否附加字符按钮, "设置"},
      {How::Caption, panel::高级文字_彩码设置按钮, "设置"},
      {How::Caption, panel::高级_固定单选框1, "固定文字"},
      {How::Caption, panel::高级_流水号文本单选框2, "流水号"},
      {How::Caption, panel::高级_日期文本单选框3, "日期"},
      {How::Caption, panel::高级_时间文本单选框4, "时间"},
      {How::Caption, panel::高级_数据源文本单选框5, "数据库"},
      {How::Caption, panel::高级_打印输入单选框6, "打印时输入"},
      {How::Caption, panel::高级文字_组合数据单选框, "组合数据"},
      {How::Caption, panel::组合设置按钮_高级文字, "设置"},
      {How::Beside, panel::日期样式组合框, "样式:"},
      {How::Beside, panel::高级文字_日期增减, "增减天数:"},
      {How::Starts, panel::高级文字_日期增减, "0"},
      {How::Beside, panel::时间样式组合框, "样式:"},
      {How::Beside, panel::高级文字_时间增减, "增减分钟:"},
      {How::Starts, panel::高级文字_时间增减, "0"},
      {How::Beside, panel::高级文字_提示说明文字框, "提示说明:"},
      {How::Beside, panel::高级文字_限制长度文字框, "限制长度:"},
  };
  constexpr platform::ControlName tabs = panel::高级文字_设置选择夹;
  append(rows, serialRows(editor::kTextSerialNames, tabs, 0, "流水号设置:"));
  append(rows, sourceAndInputRows(tabs, 3, 4, panel::数据源向导按钮_文字, panel::高级文字_提示说明文字框,
                                  panel::高级文字_限制长度文字框));
  return rows;
}

std::vector<Shown> paragraphRows() {
  std::vector<Shown> rows = {{How::Caption, panel::段落_固定单选框, "固定文本"},
                             {How::Caption, panel::段落_数据库单选框, "数据库文本"},
                             {How::Caption, panel::段落_打印输入单选框, "打印时输入"},
                             {How::Caption, panel::段落_是否分段效果选择框, "字符分段"}};
  append(rows, sourceAndInputRows(panel::段落_高级选择夹, 0, 1, panel::数据源向导按钮_段落,
                                  panel::段落_提示说明文字框, panel::段落_限制长度文字框));
  return rows;
}

std::vector<Shown> pictureRows() {
  return {{How::Caption, panel::图片链接单选框, "链接方式"},
          {How::Caption, panel::图片嵌入单选框, "嵌入方式"},
          {How::Caption, panel::图片数据库单选框, "数据库方式:"},
          {How::Beside, panel::图片_数据源组合框, "数据源名:"},
          {How::Beside, panel::图片_字段组合框, "连接字段:"},
          {How::Caption, panel::图片更换按钮, "更换图片"},
          {How::Caption, panel::数据源向导按钮_图片, "图片目录到数据源"},
          {How::Caption, panel::颜色效果单选框1, "无"}};
}

class PanelCaptionsTest : public StartedProgramTest {
 protected:
  // The label whose text is `text` among the labels below `root`.
  static bool holdsLabel(QWidget& root, const QString& text) {
    for (const QLabel* label : root.findChildren<QLabel*>())
      if (label->text() == text) return true;
    return false;
  }
  // The text of the label that names the control (a box with step buttons
  // beside it by the pair).
  QString besideText(QWidget* control) {
    for (const QLabel* label : window().findChildren<QLabel*>())
      if (label->buddy() && (label->buddy() == control || label->buddy() == control->parentWidget()))
        return label->text();
    return {};
  }
  void expectShown(const Shown& s, QWidget& page) {
    SCOPED_TRACE(std::string(s.control.empty() ? "the page" : s.control.utf8()) + ": " + s.text);
    const QString text = u(s.text);
    QWidget* control = s.control.empty() ? nullptr : window().control<QWidget>(s.control);
    if (!s.control.empty()) {
      ASSERT_NE(control, nullptr) << "the control is missing";
    }
    switch (s.how) {
      case How::Caption: {
        auto* button = qobject_cast<QAbstractButton*>(control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), text.toStdString());
        break;
      }
      case How::Beside:
        EXPECT_EQ(besideText(control).toStdString(), text.toStdString());
        break;
      case How::OnPage: {
        auto* tabs = qobject_cast<QTabWidget*>(control);
        QWidget* where = tabs ? tabs->widget(s.page) : &page;
        ASSERT_NE(where, nullptr);
        EXPECT_TRUE(holdsLabel(*where, text)) << "no such label";
        break;
      }
      case How::Starts:
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
          EXPECT_EQ(edit->text().toStdString(), text.toStdString());
        } else {
          ADD_FAILURE() << "not an edit box";
        }
        break;
      case How::Tab: {
        auto* tabs = qobject_cast<QTabWidget*>(control);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(s.page).toStdString(), text.toStdString());
        break;
      }
    }
  }
};

TEST_F(PanelCaptionsTest, EveryPageAndContentTabShowsTheCaptionsOfTheDesign) {
  auto* pages = window().control<QTabWidget>(qb::editor::main_window::选择夹2);
  ASSERT_NE(pages, nullptr);
  const fs::path picture = program->home() / "mark.png";
  QImage mark(40, 40, QImage::Format_RGB32);
  mark.fill(Qt::black);
  ASSERT_TRUE(mark.save(QString::fromStdString(picture.string())));
  const struct {
    const char* page;
    int tool;
    std::vector<Shown> rows;
  } kinds[] = {{"text", 10, textRows()},
               {"paragraph", 6, paragraphRows()},
               {"picture", 7, pictureRows()},
               {"barcode", 8, codeRows(qb::editor::kBarcodeContent)},
               {"2D code", 14, codeRows(qb::editor::kCode2DContent)}};
  float y = 300;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.page);
    if (kind.tool == 7) dialogs().answerFile(QString::fromStdString(picture.string()));
    chooseTool(kind.tool);
    drag(at(300, y), at(2300, y + 1000));
    y += 1200;
    ASSERT_EQ(doc().currentObject, objects()) << "the object is not selected";
    // The page of the object's type, as the panel shows it.
    QWidget* page = pages->currentWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(pages->currentIndex(), kind.tool + 1);
    for (const Shown& row : kind.rows) expectShown(row, *page);
  }
}

}  // namespace
}  // namespace qb::apptest

#include "barcode_ui/windows/code_2d_assistant_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/code_2d/code_2d_dialog_commit.h"
#include "barcode_ui/windows/code_2d_assistant.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "barcode_ui/windows/control_symbol_insert.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = code_2d_assistant_window;
namespace {

constexpr int kBoxHeight = 24;

QTextEdit* addTextBox(QWidget* parent, platform::ControlName name, QRect place) {
  auto* box = placed(new QTextEdit(parent), name, place);
  box->setAcceptRichText(false);
  return box;
}

// A caption and its box on one row: at `x`, caption `captionWidth` wide.
// The caption names the box for a screen reader.
void addRow(QWidget* page, const char* caption, platform::ControlName box, int x, int y, int captionWidth,
            int boxWidth) {
  QLabel* label = addLabel(page, {}, caption, {x, y, captionWidth, kBoxHeight});
  label->setBuddy(addEdit(page, box, {x + captionWidth + 4, y, boxWidth, kBoxHeight}));
}

// The page's "格式:" radios, side by side.
void addFormatRadios(QWidget* page,
                     std::initializer_list<std::pair<platform::ControlName, const char*>> radios) {
  addLabel(page, {}, "格式:", {12, 12, 44, kBoxHeight});
  int x = 60;
  for (const auto& [name, caption] : radios) {
    placed(new QRadioButton(utf8(caption), page), name, {x, 12, 110, kBoxHeight});
    x += 116;
  }
}

}  // namespace

Code2DAssistantWindow::Code2DAssistantWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), controls_(std::make_unique<editor::WidgetControls>(this)) {
  build();
  platform::applyWindowConvention(this);
  const document::LabelObject* code = currentCode(editor_);
  if (!code) return;
  const ContentView view = code2DContentView(code->code2d());
  structured_ = view.structured;
  for (int page = 1; page < pages_->count(); ++page) pages_->setTabEnabled(page, structured_);
  explainGreyPages();
  showCode2DContent(*controls_, view);
}

Code2DAssistantWindow::~Code2DAssistantWindow() = default;

void Code2DAssistantWindow::explainGreyPages() {
  // The greyed pages say why, on the window, in their tooltips and to a
  // screen reader (which Qt tells nothing of a disabled tab).
  const QString why = utf8("只有 QR Code 使用名片、短信、网络、邮件和 Wi-Fi 的格式");
  note_->setText(why + utf8("。"));
  note_->setVisible(!structured_);
  for (int page = 1; page < pages_->count(); ++page) {
    pages_->setTabToolTip(page, structured_ ? QString() : why);
    pages_->tabBar()->setAccessibleTabName(
        page,
        structured_ ? QString() : pages_->tabText(page).trimmed() + utf8("（不可用：") + why + utf8("）"));
  }
}

void Code2DAssistantWindow::build() {
  shapeDialog(*this, platform::window::kCode2DAssistantWindow, {640, 460});
  pages_ = placed(new QTabWidget(this), kContentPages, {12, 12, 616, 388});
  pages_->addTab(buildTextPage(), utf8("文本 "));
  pages_->addTab(buildCardPage(), utf8("名片 "));
  pages_->addTab(buildSmsPage(), utf8("短信 "));
  pages_->addTab(buildWebPage(), utf8("网络"));
  pages_->addTab(buildMailPage(), utf8("邮件"));
  pages_->addTab(buildWifiPage(), utf8("Wi-Fi"));
  note_ = addLabel(this, kGreyPagesNote, "", {12, 418, 416, 28});
  note_->setWordWrap(true);
  note_->hide();
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {438, 418, 90, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {538, 418, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* Code2DAssistantWindow::buildTextPage() {
  auto* page = new QWidget;
  text_ = addTextBox(page, names::TXT编辑框, {12, 12, 586, 284});
  // The page's tab names the box: its reader hears what it holds.
  text_->setAccessibleName(QStringLiteral("二维码文本"));
  QLabel* symbolsCaption = addLabel(page, {}, "控制符号:", {12, 310, 72, kBoxHeight});
  symbols_ = addList(page, names::二维码_控制符号组合框, {88, 310, 250, kBoxHeight});
  symbolsCaption->setBuddy(symbols_);
  fillControlSymbolList(symbols_);
  QPushButton* insert = addButton(page, names::二维条码_插入控制符号按钮, "插入", {346, 309, 80, 26});
  // The caret of the text box stays where the user left it.
  insert->setFocusPolicy(Qt::NoFocus);
  insert->setAutoDefault(false);
  connect(insert, &QPushButton::clicked, this, [this] { insertToken(); });
  return page;
}

QWidget* Code2DAssistantWindow::buildCardPage() {
  auto* page = new QWidget;
  addFormatRadios(page, {{names::单选框1, "中国移动"},
                         {names::单选框2, "中国联通"},
                         {names::单选框3, "meCard"},
                         {names::单选框4, "vCard"}});
  struct Row {
    const char* caption;
    platform::ControlName box;
    const char* caption2;
    platform::ControlName box2;
  };
  const Row rows[] = {
      {"*姓:", names::姓名框, "*名:", names::姓名框1},
      {"职位:", names::职位框, "部门:", names::部门框},
      {"公司:", names::公司框, nullptr, {}},
      {"地址:", names::地址框, nullptr, {}},
      {"邮编:", names::邮编框, "手机:", names::手机框},
      {"*电话:", names::电话框, "- 分机:", names::电话框1},
      {"传真:", names::传真框, "- 分机:", names::传真框1},
      {"E-Mail:", names::邮件框, "网站:", names::网址框},
  };
  int y = 48;
  for (const Row& row : rows) {
    addRow(page, row.caption, row.box, 12, y, 56, row.box2.empty() ? 512 : 220);
    if (!row.box2.empty()) addRow(page, row.caption2, row.box2, 310, y, 56, 224);
    y += 38;
  }
  return page;
}

QWidget* Code2DAssistantWindow::buildSmsPage() {
  auto* page = new QWidget;
  addFormatRadios(page, {{names::单选框5, "中国移动"}, {names::单选框6, "中国联通"}});
  addRow(page, "接 收 人:", names::接收人框, 12, 52, 72, 300);
  addLabel(page, {}, "短信内容:", {12, 90, 72, kBoxHeight})
      ->setBuddy(addTextBox(page, names::短信内容框, {88, 90, 510, 200}));
  return page;
}

QWidget* Code2DAssistantWindow::buildWebPage() {
  auto* page = new QWidget;
  addFormatRadios(page, {{names::单选框7, "普通网址"}, {names::单选框8, "网址书签"}});
  webPages_ = placed(new QTabWidget(page), kWebPages, {12, 48, 588, 150});
  // The radios choose the inner page; it shows no tabs of its own.
  webPages_->tabBar()->hide();
  auto* address = new QWidget;
  addRow(address, "网址:", names::URL编辑框, 8, 12, 56, 500);
  auto* bookmark = new QWidget;
  addRow(bookmark, "标题:", names::书签框1, 8, 12, 56, 500);
  addRow(bookmark, "网址:", names::书签框2, 8, 50, 56, 500);
  webPages_->addTab(address, utf8("网址"));
  webPages_->addTab(bookmark, utf8("书签"));
  connect(platform::findControl<QRadioButton>(*page, names::单选框7), &QRadioButton::clicked, this,
          [this] { webPages_->setCurrentIndex(0); });
  connect(platform::findControl<QRadioButton>(*page, names::单选框8), &QRadioButton::clicked, this,
          [this] { webPages_->setCurrentIndex(1); });
  return page;
}

QWidget* Code2DAssistantWindow::buildMailPage() {
  auto* page = new QWidget;
  addRow(page, "收 件 人:", names::收件人框, 12, 12, 72, 300);
  addRow(page, "邮件主题:", names::邮件主题, 12, 50, 72, 510);
  addLabel(page, {}, "邮件内容:", {12, 88, 72, kBoxHeight})
      ->setBuddy(addTextBox(page, names::邮件内容框, {88, 88, 510, 220}));
  return page;
}

QWidget* Code2DAssistantWindow::buildWifiPage() {
  auto* page = new QWidget;
  addRow(page, "网络名称:", names::WiFi名称框, 12, 12, 72, 300);
  QLabel* securityCaption = addLabel(page, {}, "加密方式:", {12, 50, 72, kBoxHeight});
  QComboBox* security = addList(page, kWifiSecurityCombo, {88, 50, 160, kBoxHeight});
  securityCaption->setBuddy(security);
  for (const auto& [caption, value] : wifiSecurityItems()) security->addItem(utf8(caption));
  security->setCurrentIndex(0);
  addRow(page, "密码:", kWifiPasswordBox, 12, 88, 72, 300);
  placed(new QCheckBox(utf8("隐藏的网络"), page), kWifiHiddenBox, {88, 126, 200, kBoxHeight});
  connect(security, &QComboBox::activated, this, [this] { showWifiPasswordBox(*controls_); });
  return page;
}

void Code2DAssistantWindow::insertToken() {
  const int caret = text_->textCursor().selectionStart();
  const QString before = text_->toPlainText();
  const QString after = insertControlSymbolToken(before, caret, symbols_->currentIndex());
  text_->setPlainText(after);
  // Typing goes on after the token (a new text would put the caret at the start).
  QTextCursor cursor = text_->textCursor();
  cursor.setPosition(caret + int(after.size() - before.size()));
  text_->setTextCursor(cursor);
}

void Code2DAssistantWindow::confirm() {
  const document::LabelObject* code = currentCode(editor_);
  if (!code) return reject();
  const Code2DContentFormat format =
      structured_ ? chosenContentFormat(*controls_) : Code2DContentFormat::Text;
  commitCode2DEdit(editor_, withCode2DContent(code->code2d(), format, readCode2DContentFields(*controls_)));
  accept();
}

void openCode2DAssistantWindow(editor::CanvasEditor& editor, QWidget* parent) {
  if (!currentCode(editor)) return;
  Code2DAssistantWindow window(editor, parent);
  window.exec();
}

}  // namespace qb::barcode_ui

#include "app/settings/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/colour_picker.h"
#include "app/settings/settings_window_names.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/services.h"
#include "app/help/about_help.h"
#include "app/settings/editor_settings.h"
#include "platform/ini.h"
#include "platform/numbers.h"

namespace qb::app {

namespace names = settings_window;
namespace {

using platform::readSetting;
using platform::readSettingNumber;
using platform::writeSetting;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

std::string decimal(std::int64_t value) { return std::to_string(value); }

std::string flag(bool on) { return on ? "1" : "0"; }

// Defaults the window restores.
constexpr std::uint32_t kRulerColour = 15133397;
constexpr std::uint32_t kBackground = 11505518;
constexpr std::uint32_t kShadow = 7954485;
constexpr std::uint32_t kAssistLine = 16776960;
constexpr std::uint32_t kRulerCursor = 16711680;
constexpr std::uint32_t kGuideColour = 8388736;

// Tall enough for most of the page, short enough for a 1024 x 768 screen
// with its panel and the window's title bar.
constexpr int kMostHeight = 660;

const char* const kLineTypes[] = {"直线", "划线", "点线", "点划线", "双点划线", "内直线"};

void setRulerUnit(bool millimetres) {
  int unit = millimetres ? 1 : 2;
  // The ruler writes its unit only when it changes.
  if (editorSettings().rulerUnit != unit) writeSetting("unit", "show", decimal(unit));
  editorSettings().rulerUnit = unit;
}

void setHistoryCapacity(int capacity) {
  if (services().setHistoryCapacity) services().setHistoryCapacity(capacity);
}

}  // namespace

SettingsWindow::SettingsWindow(FrameWindow* frame)
    : QDialog(parentWidgetOf(frame)), frame_(frame) {
  setObjectName(u("设置窗口"));
  setWindowTitle(u("系统设置"));
  setModal(true);
  buildControls();
  translateNewWindow(this);
  SuppressControlEvents guard;
  fillFromSettings();
}

QRadioButton* SettingsWindow::radio(const char* name, const char* text) {
  auto* button = new QRadioButton(u(text));
  button->setObjectName(u(name));
  return button;
}

QCheckBox* SettingsWindow::check(const char* name, const char* text) {
  auto* box = new QCheckBox(u(text));
  box->setObjectName(u(name));
  return box;
}

void SettingsWindow::buildControls() {
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(u(names::高级选择夹1));
  // The settings are longer than a small screen is high: the page scrolls
  // and the buttons below it stay in view.
  auto* scroll = new QScrollArea;
  scroll->setObjectName(u(names::设置滚动区));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget;
  scroll->setWidget(page);
  tabs->addTab(scroll, u("环境设置 "));
  auto* grid = new QGridLayout(page);
  int row = 0;
  buildStartChecks(grid, row);
  buildChoiceGroups(grid, row);
  buildColourRows(grid, row);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(tabs);
  outer->addLayout(buildButtons());
  const QSize content = page->sizeHint();
  const int width = content.width() + scroll->verticalScrollBar()->sizeHint().width() + 48;
  resize(width, std::min(content.height() + 120, kMostHeight));
}

void SettingsWindow::buildStartChecks(QGridLayout* grid, int& row) {
  noNewWindow_ = check(names::启动时不再显示, "启动时不显示新建窗口");
  noStartScreen_ = check(names::启动时不显示启动画面, "启动时不显示启动欢迎画面");
  versionCheck_ = check(names::启动时新版检查, "启动时自动检测 quilbar 是否推出新版本");
  autoBackup_ = check(names::自动备份, "保存标签时启用保存备份(*.bak)文件");
  pageLine_ = check(names::页面线选择框, "显示页面线");
  clearClipboard_ = check(names::清空剪切板选择框, "新建标签时清空剪贴板");
  for (QCheckBox* box :
       {noNewWindow_, noStartScreen_, versionCheck_, autoBackup_, pageLine_, clearClipboard_})
    grid->addWidget(box, row++, 0, 1, 2);
}

// The group boxes of radio buttons: data connection, pictures, drawing,
// ruler units and assist lines.
void SettingsWindow::buildChoiceGroups(QGridLayout* grid, int& row) {
  auto group = [&](const char* title, std::initializer_list<QWidget*> members) {
    auto* box = new QGroupBox(u(title));
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : members) layout->addWidget(w);
    grid->addWidget(box, row++, 0, 1, 2);
  };
  boundField_[0] = radio(names::连接后单选框1, "连接成功后显示原内容");
  boundField_[1] = radio(names::连接后单选框2, "连接成功后显示对应的“字段名”");
  boundField_[2] = radio(names::连接后单选框3, "连接成功后显示第一条记录");
  group("数据连接", {boundField_[0], boundField_[1], boundField_[2]});
  embedPicture_ = radio(names::图嵌入单选框, "嵌入方式 (图片数据全部载入到文件中)");
  linkPicture_ =
      radio(names::图链接单选框,
            "链接方式 "
            "(文件只保存图片的文件路径，实际运用时，从图片路径读取图片，好处是文件小，但是图片必须存在。)");
  group("图片", {embedPicture_, linkPicture_});
  trueEdit_ = radio(names::真编辑单选框, "画图后直接进入编辑状态。");
  falseEdit_ = radio(names::假编辑单选框, "画图后可以继续画同样的图形,可以编辑刚画好的图形。");
  group("画图", {trueEdit_, falseEdit_});
  millimetre_ = radio(names::毫米单选框, "毫米单位");
  centimetre_ = radio(names::厘米单选框, "厘米单位");
  group("标尺", {millimetre_, centimetre_});
  assistLine_[0] = radio(names::辅助线单选框1, "1");
  assistLine_[1] = radio(names::辅助线单选框2, "2");
  assistLine_[2] = radio(names::辅助线单选框3, "3");
  assistLine_[3] = radio(names::辅助线单选框4, "不使用");
  assistColour_ = new ColourPicker(u(names::辅助线色选择器));
  group("辅助线", {assistLine_[0], assistLine_[1], assistLine_[2], assistLine_[3], assistColour_});
}

// The colours of the view, the undo count and the page's guide lines.
void SettingsWindow::buildColourRows(QGridLayout* grid, int& row) {
  auto labelled = [&](const char* text, QWidget* control) {
    grid->addWidget(new QLabel(u(text)), row, 0);
    grid->addWidget(control, row++, 1);
  };
  rulerColour_ = new ColourPicker(u(names::标尺颜色选择器));
  cursorColour_ = new ColourPicker(u(names::标尺光标选择器));
  backgroundColour_ = new ColourPicker(u(names::环境颜色选择器));
  shadowColour_ = new ColourPicker(u(names::阴影颜色选择器));
  labelled("标尺底色:", rulerColour_);
  labelled("光标颜色:", cursorColour_);
  labelled("页面外颜色:", backgroundColour_);
  labelled("页面阴影色:", shadowColour_);
  undoCount_ = new QLineEdit;
  undoCount_->setObjectName(u(names::撤消次数编辑框));
  labelled("设置撤消次数:", undoCount_);
  grid->addWidget(new QLabel(u("(数值越大占用系统资源越多)")), row++, 1);
  grid->addWidget(new QLabel(u("页面辅助线设置:")), row++, 0);
  guideStyle_ = new QComboBox;
  guideStyle_->setObjectName(u(names::辅助线类型组合框));
  for (int i = 0; i < 6; ++i) guideStyle_->addItem(u(kLineTypes[i]), i + 1);
  labelled("线    型:", guideStyle_);
  guideColour_ = new ColourPicker(u(names::辅助线色选择器1));
  labelled("线   色:", guideColour_);
}

QHBoxLayout* SettingsWindow::buildButtons() {
  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* text, auto handler) {
    auto* b = new QPushButton(u(text));
    b->setObjectName(u(name));
    connect(b, &QPushButton::clicked, this, handler);
    buttons->addWidget(b);
  };
  button(names::确认, "确定(&O)", &SettingsWindow::applySettings);
  button(names::取消, "取消(&C)", &SettingsWindow::reject);
  button(names::帮助, "帮助(&H)", &SettingsWindow::showHelp);
  button(names::置默认值, "置默认值(&D)", &SettingsWindow::restoreDefaultSettings);
  return buttons;
}

void SettingsWindow::fillFromSettings() {
  auto colour = [](const char* key, const char* fallback) {
    return static_cast<std::uint32_t>(readSettingNumber("Color", key, fallback));
  };
  rulerColour_->setColour(colour("ruler", "15133397"));
  backgroundColour_->setColour(colour("background", "11505518"));
  shadowColour_->setColour(colour("shadow", "7954485"));
  assistColour_->setColour(colour("assistance_line", "16776960"));
  cursorColour_->setColour(colour("rulerline", "16711680"));
  std::string style = readSetting("Ssistance", "yangshi", "1");
  int styleIndex = style == "1" ? 0 : style == "2" ? 1 : style == "3" ? 2 : 3;
  assistLine_[styleIndex]->setChecked(true);
  undoCount_->setText(QString::fromStdString(readSetting("Undo", "once", "10")));
  (readSettingNumber("unit", "show", "1") == 2 ? centimetre_ : millimetre_)->setChecked(true);
  (readSettingNumber("Edit", "Always", "1") == 1 ? trueEdit_ : falseEdit_)->setChecked(true);
  noNewWindow_->setChecked(readSetting("Open", "newfiles", "0") == "1");
  noStartScreen_->setChecked(readSetting("Open", "Start screen", "0") == "1");
  (readSetting("Pic", "read", "0") == "0" ? embedPicture_ : linkPicture_)->setChecked(true);
  pageLine_->setChecked(readSetting("Edit", "PageLine", "0") != "0");
  autoBackup_->setChecked(readSetting("Save", "Auto", "1") == "1");
  versionCheck_->setChecked(readSetting("verchk", "new", "0") == "0");
  clearClipboard_->setChecked(readSetting("Clipboard", "Default", "0") == "1");
  guideStyle_->setCurrentIndex(static_cast<int>(readSettingNumber("f_xx", "Default", "3")) - 1);
  guideColour_->setColour(static_cast<std::uint32_t>(readSettingNumber("f_xs", "Default", "8388736")));
  int display = static_cast<int>(readSettingNumber("dbshow", "Default", "2"));
  editorSettings().boundFieldDisplay = display;
  boundField_[display == 0 ? 0 : display == 1 ? 1 : 2]->setChecked(true);
}

void SettingsWindow::writeViewSettings() {
  EditorSettings& s = editorSettings();
  writeSetting("Color", "ruler", decimal(rulerColour_->colour()));
  writeSetting("Color", "background", decimal(backgroundColour_->colour()));
  writeSetting("Color", "shadow", decimal(shadowColour_->colour()));
  writeSetting("Color", "assistance_line", decimal(assistColour_->colour()));
  s.editAfterDrawing = trueEdit_->isChecked();
  writeSetting("Edit", "Always", s.editAfterDrawing ? "1" : "2");
  s.undoDepth = platform::truncToInt(platform::leadingNumber(undoCount_->text().toStdString()));
  writeSetting("Undo", "once", decimal(s.undoDepth));
  s.rulerCursorColour = cursorColour_->colour();
  writeSetting("Color", "rulerline", decimal(s.rulerCursorColour));
  if (frame_) frame_->setRulerCursorColour(s.rulerCursorColour);
}

void SettingsWindow::applySettings() {
  EditorSettings& s = editorSettings();
  s.rulerColour = rulerColour_->colour();
  s.canvasBackground = backgroundColour_->colour();
  s.pageShadowColour = shadowColour_->colour();
  s.assistLineStyle = 0;
  for (int i = 0; i < 3; ++i)
    if (assistLine_[i]->isChecked()) s.assistLineStyle = i + 1;
  s.assistLineColour = assistColour_->colour();
  writeSetting("Ssistance", "yangshi", decimal(s.assistLineStyle));
  writeViewSettings();
  setRulerUnit(millimetre_->isChecked());
  setHistoryCapacity(platform::truncToInt(platform::leadingNumber(undoCount_->text().toStdString()) + 1));
  writeSetting("Open", "newfiles", flag(noNewWindow_->isChecked()));
  writeSetting("Open", "Start screen", flag(noStartScreen_->isChecked()));
  writeSetting("Pic", "read", flag(linkPicture_->isChecked()));
  writeSetting("Edit", "PageLine", flag(pageLine_->isChecked()));
  writeSetting("Save", "Auto", flag(autoBackup_->isChecked()));
  writeSetting("verchk", "new", flag(!versionCheck_->isChecked()));
  int display = boundField_[0]->isChecked() ? 0 : boundField_[1]->isChecked() ? 1 : 2;
  writeSetting("dbshow", "Default", decimal(display));
  s.boundFieldDisplay = display;
  writeSetting("Clipboard", "Default", flag(clearClipboard_->isChecked()));
  s.clearClipboardOnNew = clearClipboard_->isChecked();
  writeSetting("f_xx", "Default", decimal(guideStyle_->currentData().toInt()));
  writeSetting("f_xs", "Default", decimal(guideColour_->colour()));
  s.guidePen = readGuidePen();
  if (frame_) frame_->applyViewColours();
  if (services().redrawCanvas) services().redrawCanvas();
  accept();
}

void SettingsWindow::restoreDefaultSettings() {
  SuppressControlEvents guard;
  EditorSettings& s = editorSettings();
  rulerColour_->setColour(kRulerColour);
  backgroundColour_->setColour(kBackground);
  shadowColour_->setColour(kShadow);
  assistColour_->setColour(kAssistLine);
  cursorColour_->setColour(kRulerCursor);
  assistLine_[0]->setChecked(true);
  writeSetting("Ssistance", "yangshi", "1");
  s.assistLineStyle = 1;
  s.assistLineColour = kAssistLine;
  trueEdit_->setChecked(true);
  undoCount_->setText("10");
  writeViewSettings();
  setHistoryCapacity(11);
  millimetre_->setChecked(true);
  setRulerUnit(true);
  noNewWindow_->setChecked(false);
  noStartScreen_->setChecked(false);
  embedPicture_->setChecked(true);
  pageLine_->setChecked(false);
  autoBackup_->setChecked(true);
  versionCheck_->setChecked(true);
  boundField_[2]->setChecked(true);
  clearClipboard_->setChecked(true);
  guideStyle_->setCurrentIndex(2);
  guideColour_->setColour(kGuideColour);
  writeSetting("Open", "newfiles", "0");
  writeSetting("Open", "Start screen", "0");
  writeSetting("Pic", "read", "0");
  writeSetting("Edit", "PageLine", "0");
  writeSetting("Save", "Auto", "1");
  writeSetting("verchk", "new", "0");
  writeSetting("dbshow", "Default", "2");
  writeSetting("Clipboard", "Default", "1");
  writeSetting("f_xx", "Default", "3");
  writeSetting("f_xs", "Default", "8388736");
  s.boundFieldDisplay = 2;
  s.guidePen = GuidePen{3, kGuideColour};
}

void SettingsWindow::showHelp() { openHelpTopic("/jqcz/6.htm"); }

void openSettingsWindow(FrameWindow* frame) {
  if (frame && (!frame->canvasEnabled() || frame->inPlaceEditorVisible())) return;
  SettingsWindow window(frame);
  window.exec();
}

}  // namespace qb::app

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
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/services.h"
#include "app/help/about_help.h"
#include "app/settings/editor_settings.h"
#include "app/settings/settings_window_names.h"
#include "platform/numbers.h"
#include "platform/settings_table.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = settings_window;
namespace {

namespace key = platform::setting;
using platform::defaultColour;
using platform::settingColour;
using platform::settingFlag;
using platform::settingNumber;
using platform::settingText;
using platform::storeSetting;
using platform::storeSettingDefault;
using platform::storeSettingFlag;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

std::string decimal(std::int64_t value) { return std::to_string(value); }

// Tall enough for most of the page, short enough for a 1024 x 768 screen
// with its panel and the window's title bar.
constexpr int kMostHeight = 660;

const char* const kLineTypes[] = {"直线", "划线", "点线", "点划线", "双点划线", "内直线"};

void setRulerUnit(bool millimetres) {
  int unit = millimetres ? 1 : 2;
  // The ruler writes its unit only when it changes.
  if (editorSettings().rulerUnit != unit) storeSetting(key::kRulerUnit, decimal(unit));
  editorSettings().rulerUnit = unit;
}

void setHistoryCapacity(int capacity) {
  if (services().setHistoryCapacity) services().setHistoryCapacity(capacity);
}

}  // namespace

SettingsWindow::SettingsWindow(FrameWindow* frame) : QDialog(parentWidgetOf(frame)), frame_(frame) {
  platform::nameWindow(*this, platform::window::kSettingsWindow);
  setWindowTitle(u("系统设置"));
  setModal(true);
  buildControls();
  translateNewWindow(this);
  SuppressControlEvents guard;
  fillFromSettings();
}

QRadioButton* SettingsWindow::radio(platform::ControlName name, const char* text) {
  auto* button = new QRadioButton(u(text));
  platform::named(button, name);
  return button;
}

QCheckBox* SettingsWindow::check(platform::ControlName name, const char* text) {
  auto* box = new QCheckBox(u(text));
  platform::named(box, name);
  return box;
}

void SettingsWindow::buildControls() {
  auto* tabs = new QTabWidget(this);
  platform::named(tabs, names::高级选择夹1);
  // The settings are longer than a small screen is high: the page scrolls
  // and the buttons below it stay in view.
  auto* scroll = new QScrollArea;
  platform::named(scroll, names::设置滚动区);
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
  // The group's styles are shown as digits: a reader hears the style.
  for (int style = 0; style < 3; ++style)
    assistLine_[style]->setAccessibleName(u("辅助线样式") + QString::number(style + 1));
  assistColour_ = new ColourPicker(names::辅助线色选择器);
  group("辅助线", {assistLine_[0], assistLine_[1], assistLine_[2], assistLine_[3], assistColour_});
}

// The colours of the view, the undo count and the page's guide lines.
void SettingsWindow::buildColourRows(QGridLayout* grid, int& row) {
  auto labelled = [&](const char* text, QWidget* control) {
    grid->addWidget(new QLabel(u(text)), row, 0);
    grid->addWidget(control, row++, 1);
  };
  rulerColour_ = new ColourPicker(names::标尺颜色选择器);
  cursorColour_ = new ColourPicker(names::标尺光标选择器);
  backgroundColour_ = new ColourPicker(names::环境颜色选择器);
  shadowColour_ = new ColourPicker(names::阴影颜色选择器);
  labelled("标尺底色:", rulerColour_);
  labelled("光标颜色:", cursorColour_);
  labelled("页面外颜色:", backgroundColour_);
  labelled("页面阴影色:", shadowColour_);
  undoCount_ = new QLineEdit;
  platform::named(undoCount_, names::撤消次数编辑框);
  labelled("设置撤消次数:", undoCount_);
  grid->addWidget(new QLabel(u("(数值越大占用系统资源越多)")), row++, 1);
  grid->addWidget(new QLabel(u("页面辅助线设置:")), row++, 0);
  guideStyle_ = new QComboBox;
  platform::named(guideStyle_, names::辅助线类型组合框);
  for (int i = 0; i < 6; ++i) guideStyle_->addItem(u(kLineTypes[i]), i + 1);
  labelled("线    型:", guideStyle_);
  guideColour_ = new ColourPicker(names::辅助线色选择器1);
  labelled("线   色:", guideColour_);
}

QHBoxLayout* SettingsWindow::buildButtons() {
  auto* buttons = new QHBoxLayout;
  auto button = [&](platform::ControlName name, const char* text, auto handler) {
    auto* b = new QPushButton(u(text));
    platform::named(b, name);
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
  rulerColour_->setColour(settingColour(key::kRulerColour));
  backgroundColour_->setColour(settingColour(key::kCanvasBackground));
  shadowColour_->setColour(settingColour(key::kPageShadowColour));
  assistColour_->setColour(settingColour(key::kAssistLineColour));
  cursorColour_->setColour(settingColour(key::kRulerCursorColour));
  std::string style = settingText(key::kAssistLineStyle);
  int styleIndex = style == "1" ? 0 : style == "2" ? 1 : style == "3" ? 2 : 3;
  assistLine_[styleIndex]->setChecked(true);
  undoCount_->setText(QString::fromStdString(settingText(key::kUndoDepth)));
  (settingNumber(key::kRulerUnit) == 2 ? centimetre_ : millimetre_)->setChecked(true);
  (settingNumber(key::kEditAfterDrawing) == 1 ? trueEdit_ : falseEdit_)->setChecked(true);
  noNewWindow_->setChecked(settingFlag(key::kNoWindowAtStart));
  noStartScreen_->setChecked(settingFlag(key::kNoStartScreen));
  (settingFlag(key::kPicturesLinked) ? linkPicture_ : embedPicture_)->setChecked(true);
  pageLine_->setChecked(settingFlag(key::kPageOutline));
  autoBackup_->setChecked(settingFlag(key::kAutoBackup));
  versionCheck_->setChecked(!settingFlag(key::kNoVersionCheck));
  clearClipboard_->setChecked(settingFlag(key::kClearClipboardOnNew));
  guideStyle_->setCurrentIndex(static_cast<int>(settingNumber(key::kGuidePenStyle)) - 1);
  guideColour_->setColour(settingColour(key::kGuidePenColour));
  int display = static_cast<int>(settingNumber(key::kBoundFieldDisplay));
  editorSettings().boundFieldDisplay = display;
  boundField_[display == 0 ? 0 : display == 1 ? 1 : 2]->setChecked(true);
}

void SettingsWindow::writeViewSettings() {
  EditorSettings& s = editorSettings();
  storeSetting(key::kRulerColour, decimal(rulerColour_->colour()));
  storeSetting(key::kCanvasBackground, decimal(backgroundColour_->colour()));
  storeSetting(key::kPageShadowColour, decimal(shadowColour_->colour()));
  storeSetting(key::kAssistLineColour, decimal(assistColour_->colour()));
  s.editAfterDrawing = trueEdit_->isChecked();
  storeSetting(key::kEditAfterDrawing, s.editAfterDrawing ? "1" : "2");
  s.undoDepth = platform::truncToInt(platform::leadingNumber(undoCount_->text().toStdString()));
  storeSetting(key::kUndoDepth, decimal(s.undoDepth));
  s.rulerCursorColour = cursorColour_->colour();
  storeSetting(key::kRulerCursorColour, decimal(s.rulerCursorColour));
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
  storeSetting(key::kAssistLineStyle, decimal(s.assistLineStyle));
  writeViewSettings();
  setRulerUnit(millimetre_->isChecked());
  setHistoryCapacity(platform::truncToInt(platform::leadingNumber(undoCount_->text().toStdString()) + 1));
  storeSettingFlag(key::kNoWindowAtStart, noNewWindow_->isChecked());
  storeSettingFlag(key::kNoStartScreen, noStartScreen_->isChecked());
  storeSettingFlag(key::kPicturesLinked, linkPicture_->isChecked());
  storeSettingFlag(key::kPageOutline, pageLine_->isChecked());
  storeSettingFlag(key::kAutoBackup, autoBackup_->isChecked());
  storeSettingFlag(key::kNoVersionCheck, !versionCheck_->isChecked());
  int display = boundField_[0]->isChecked() ? 0 : boundField_[1]->isChecked() ? 1 : 2;
  storeSetting(key::kBoundFieldDisplay, decimal(display));
  s.boundFieldDisplay = display;
  storeSettingFlag(key::kClearClipboardOnNew, clearClipboard_->isChecked());
  s.clearClipboardOnNew = clearClipboard_->isChecked();
  storeSetting(key::kGuidePenStyle, decimal(guideStyle_->currentData().toInt()));
  storeSetting(key::kGuidePenColour, decimal(guideColour_->colour()));
  s.guidePen = readGuidePen();
  if (frame_) frame_->applyViewColours();
  redrawDesignCanvas();
  accept();
}

void SettingsWindow::restoreDefaultSettings() {
  SuppressControlEvents guard;
  EditorSettings& s = editorSettings();
  rulerColour_->setColour(defaultColour(key::kRulerColour));
  backgroundColour_->setColour(defaultColour(key::kCanvasBackground));
  shadowColour_->setColour(defaultColour(key::kPageShadowColour));
  assistColour_->setColour(defaultColour(key::kAssistLineColour));
  cursorColour_->setColour(defaultColour(key::kRulerCursorColour));
  assistLine_[0]->setChecked(true);
  storeSettingDefault(key::kAssistLineStyle);
  s.assistLineStyle = 1;
  s.assistLineColour = defaultColour(key::kAssistLineColour);
  trueEdit_->setChecked(true);
  undoCount_->setText(QString::fromStdString(std::string(key::kUndoDepth.defaultValue)));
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
  guideColour_->setColour(defaultColour(key::kGuidePenColour));
  for (const platform::Setting& restored :
       {key::kNoWindowAtStart, key::kNoStartScreen, key::kPicturesLinked, key::kPageOutline, key::kAutoBackup,
        key::kNoVersionCheck, key::kBoundFieldDisplay, key::kGuidePenStyle, key::kGuidePenColour})
    storeSettingDefault(restored);
  storeSettingDefault(key::kClearClipboardOnNew.alternate());
  s.boundFieldDisplay = 2;
  s.guidePen = GuidePen{3, defaultColour(key::kGuidePenColour)};
}

void SettingsWindow::showHelp() { openHelpTopic("/jqcz/6.htm"); }

void openSettingsWindow(FrameWindow* frame) {
  if (frame && (!frame->canvasEnabled() || frame->inPlaceEditorVisible())) return;
  SettingsWindow window(frame);
  window.exec();
}

}  // namespace qb::app

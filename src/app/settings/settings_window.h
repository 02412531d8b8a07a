#pragma once
// The settings window 设置窗口: the frame's settings of the settings file.
// Opening it writes nothing; 确认 writes every setting from the controls,
// 置默认值 writes every default, 取消 leaves the file as it was.
#include <QDialog>

#include "platform/ui/control_names.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;

namespace qb::app {

class FrameWindow;

class ColourPicker;

class SettingsWindow : public QDialog {
  Q_OBJECT

 public:
  // Opens over the main window `frame` and applies the view colours to it;
  // without one it only stores the settings.
  explicit SettingsWindow(FrameWindow* frame = nullptr);

  void applySettings();           // 确认
  void restoreDefaultSettings();  // 置默认值

 private:
  FrameWindow* frame_ = nullptr;
  void buildControls();
  // The page's parts, top to bottom, each from `row` of the page's grid on.
  void buildStartChecks(QGridLayout* grid, int& row);
  void buildChoiceGroups(QGridLayout* grid, int& row);
  void buildColourRows(QGridLayout* grid, int& row);
  QHBoxLayout* buildButtons();
  void fillFromSettings();
  void writeViewSettings();
  QRadioButton* radio(platform::ControlName name, const char* text);
  QCheckBox* check(platform::ControlName name, const char* text);
  void showHelp();

  QCheckBox* noNewWindow_ = nullptr;          // 启动时不再显示
  QCheckBox* noStartScreen_ = nullptr;        // 启动时不显示启动画面
  QCheckBox* versionCheck_ = nullptr;         // 启动时新版检查
  QCheckBox* autoBackup_ = nullptr;           // 自动备份
  QCheckBox* pageLine_ = nullptr;             // 页面线选择框
  QCheckBox* clearClipboard_ = nullptr;       // 清空剪切板选择框
  QRadioButton* boundField_[3] = {};          // 连接后单选框1..3
  QRadioButton* embedPicture_ = nullptr;      // 图嵌入单选框
  QRadioButton* linkPicture_ = nullptr;       // 图链接单选框
  QRadioButton* trueEdit_ = nullptr;          // 真编辑单选框
  QRadioButton* falseEdit_ = nullptr;         // 假编辑单选框
  QRadioButton* millimetre_ = nullptr;        // 毫米单选框
  QRadioButton* centimetre_ = nullptr;        // 厘米单选框
  QRadioButton* assistLine_[4] = {};          // 辅助线单选框1..4
  ColourPicker* assistColour_ = nullptr;      // 辅助线色选择器
  ColourPicker* rulerColour_ = nullptr;       // 标尺颜色选择器
  ColourPicker* cursorColour_ = nullptr;      // 标尺光标选择器
  ColourPicker* backgroundColour_ = nullptr;  // 环境颜色选择器
  ColourPicker* shadowColour_ = nullptr;      // 阴影颜色选择器
  QLineEdit* undoCount_ = nullptr;            // 撤消次数编辑框
  QComboBox* guideStyle_ = nullptr;           // 辅助线类型组合框
  ColourPicker* guideColour_ = nullptr;       // 辅助线色选择器1
};

// The menu command 系统设置... and toolbar code 28: opens the window modally
// unless the canvas is disabled or the in-place editor is shown.
void openSettingsWindow(FrameWindow* frame);

}  // namespace qb::app

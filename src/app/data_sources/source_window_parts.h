#pragma once
// The parts every data-source window is made of below its own file or
// connection group: the table choice, the field list, the preview of
// values, the record range, the status bar and the buttons. A window says
// which parts it has and what they are named in a profile; it builds its own
// group first and lays the parts out around it.

#include "app/common/window_buttons.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_window_names.h"
#include "platform/ui/control_names.h"

class QDialog;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace qb::app {

class SourceStatusBar;

struct SourcePartsProfile {
  const char* helpTopic = "";
  // The table choice above the field list; none when empty.
  platform::ControlName tableGroup;
  platform::ControlName tableList = source_window::表名列表框;
  const char* tableCaption = "选择启用的表名:";
  // The field list; none when empty (a text file has no field names).
  platform::ControlName fieldGroup;
  platform::ControlName fieldList = source_window::字段名列表框;
  bool fieldButtons = true;  // 全选, 反选 and 取消 below the list
  // A button of the window's own beside those three; none when empty.
  platform::ControlName fieldButton;
  const char* fieldButtonCaption = "";
  platform::ControlName grid;
  platform::ControlName rangeGroup;
  RecordRangeNames range{};
  platform::ControlName statusBar;  // none when empty
};

struct SourceParts {
  QGroupBox* tableGroup = nullptr;
  QListWidget* tables = nullptr;
  QGroupBox* fieldGroup = nullptr;
  QListWidget* fields = nullptr;
  QPushButton* fieldButton = nullptr;
  // The table choice over the field list, or the field group alone.
  QWidget* lists = nullptr;
  QTableWidget* preview = nullptr;
  RecordRangeControls* range = nullptr;
  SourceStatusBar* status = nullptr;
  WindowButtons buttons;
};

// Builds the parts of `profile` in `window`, in the order a user tabs
// through them; `hooks` tie the record range to the window's state.
SourceParts buildSourceParts(const SourcePartsProfile& profile, RecordRangeHooks hooks, QDialog* window);

}  // namespace qb::app

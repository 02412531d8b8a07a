#pragma once
// What the data-source windows share around their own controls (the
// buttons 确定, 取消 and 帮助 are app/common/window_buttons.h): the file box, the
// field group, the layout, and the status bar whose first part reads
// "  状态:".

#include <QLabel>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/window_buttons.h"
#include "app/data_sources/held_buttons.h"
#include "platform/ui/control_names.h"
#include "platform/ui/window_names.h"

class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qb::app {

// A modal window named and titled `title`.
void prepareSourceWindow(QDialog* window, const platform::WindowName& name);

// The group of a database file: 文件名编辑框 with its browse button (a double
// click on the box browses too), 密码编辑框 (masked) and 连接按钮 below.
struct FileBox {
  QGroupBox* group = nullptr;
  QGridLayout* grid = nullptr;  // row 0 the file, row 1 the password and the connect button
  QLineEdit* fileName = nullptr;
  QPushButton* browse = nullptr;
  QLabel* passwordLabel = nullptr;
  QLineEdit* password = nullptr;
  QPushButton* connect = nullptr;
};
struct FileBoxNames {
  const char* caption;
  platform::ControlName fileLabel;  // the label "文件名:"
  platform::ControlName browse;
};
FileBox fileBox(const FileBoxNames& names, QWidget* parent, std::function<void()> browse);

// The group "选择启用的列名:": the field check list over its three buttons.
struct FieldGroup {
  QGroupBox* group = nullptr;
  QListWidget* list = nullptr;
  QHBoxLayout* buttons = nullptr;  // a window may add its own button here
};
FieldGroup fieldGroup(platform::ControlName groupName, platform::ControlName listName, QWidget* parent);

// The parts of a database window, laid out top to bottom, the field group
// beside the preview.
struct SourceWindowParts {
  QWidget* note = nullptr;  // above the file group, when there is one
  QWidget* fileGroup = nullptr;
  QWidget* fieldGroup = nullptr;
  QWidget* preview = nullptr;
  QWidget* range = nullptr;
  QWidget* footNote = nullptr;  // above the buttons, when there is one
  QLayout* buttons = nullptr;
  QWidget* status = nullptr;
};
void layOutSourceWindow(QDialog* window, const SourceWindowParts& parts);

// The open-file dialog "请选择" for one kind of file ("Excel文件",
// "*.xls *.xlsx"); nothing when it is cancelled.
std::optional<QString> chooseSourceFile(const char* description, const char* patterns);

// The tooltip of a window's file box: how a name relative to the label
// file's folder is read, with `example` ("data.txt") as the example.
QString relativePathTooltip(const char* example);

// A double click on `edit` runs `browse` (the file boxes of the windows).
void browseOnDoubleClick(QWidget* edit, std::function<void()> browse);
// Enter in `edit` runs `action` instead of the window's default button.
void runOnEnter(QWidget* edit, std::function<void()> action);

// Buttons held disabled while a listing lets pending window messages run,
// so that a click that arrives meanwhile cannot start it again.
using BusyButtons = HeldButtons;

// The status bar: "  状态:", the message, and the reader's reason for a
// failure after it, shown only when there is one. setMessage translates
// the message first; the reason is the reader's own words.
class SourceStatusBar : public QWidget {
 public:
  SourceStatusBar(platform::ControlName name, QWidget* parent);
  void setMessage(const QString& untranslated, const QString& reason = {});
  QString message() const { return message_->text(); }
  QString reason() const { return reason_->text(); }

 private:
  QLabel* message_;
  QLabel* reason_;
};

}  // namespace qb::app

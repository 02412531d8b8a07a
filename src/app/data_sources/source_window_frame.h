#pragma once
// What the data-source windows share around their own controls: the
// buttons 确定, 取消 and 帮助, and the status bar whose first part reads
// "  状态:".

#include <QLabel>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace qb::app {

struct WindowButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* help = nullptr;
  QHBoxLayout* row = nullptr;
};

// 确认, 取消 and 帮助 (opening `helpTopic`) in one row, right-aligned.
WindowButtons windowButtons(QDialog* window, std::string_view helpTopic);

// The tooltip of a window's file box: how a name relative to the label
// file's folder is read, with `example` ("data.txt") as the example.
QString relativePathTooltip(const char* example);

// A double click on `edit` runs `browse` (the file boxes of the windows).
void browseOnDoubleClick(QWidget* edit, std::function<void()> browse);

// The two-part status bar; setMessage translates the message first.
class SourceStatusBar : public QWidget {
 public:
  SourceStatusBar(const char* name, QWidget* parent);
  void setMessage(const QString& untranslated);
  QString message() const { return message_->text(); }

 private:
  QLabel* message_;
};

// Lets pending window messages run, with `buttons` disabled meanwhile so
// that a click that arrives during a listing cannot start it again.
class BusyButtons {
 public:
  explicit BusyButtons(std::initializer_list<QWidget*> buttons);
  ~BusyButtons();
  BusyButtons(const BusyButtons&) = delete;
  BusyButtons& operator=(const BusyButtons&) = delete;

 private:
  std::vector<std::pair<QWidget*, bool>> buttons_;
};

}  // namespace qb::app

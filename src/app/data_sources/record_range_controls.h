#pragma once
// The group "启用条件:" of the data-source windows: all records, a range of
// record numbers with two boxes and their spinners, and, in the windows of
// databases, a statement with its execute button; beside them the count
// label. The window names the controls, holds the record count (and the
// stored table's total where it keeps one) and says what its lists and its
// recount are.

#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <string>

#include "app/data_sources/source_window_names.h"
#include "platform/ui/control_names.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QToolButton;

namespace qb::app {

struct RecordRangeNames {
  platform::ControlName start;
  platform::ControlName end;
  platform::ControlName all;
  platform::ControlName range;
  const char* rangeCaption = "";      // "序号从" or "记录号从"
  platform::ControlName statement{};  // no statement radio when empty
  platform::ControlName statementBox{};
  platform::ControlName execute{};
  platform::ControlName countLabel = source_window::数量标签;
};

struct RecordRangeHooks {
  std::int32_t* recordCount = nullptr;    // the window state's count; never null
  std::int32_t* recordTotal = nullptr;    // the stored table's total (Excel, Access); null elsewhere
  std::function<void(bool)> enableLists;  // the lists the all and range radios enable
  // The all radio's recount; answers whether it wrote the label itself (then
  // the radio leaves the label alone).
  std::function<bool()> recount;
  std::function<void()> execute;  // the execute button
};

// "共: " + n + " 条记录", each text translated and the number joined in.
QString recordCountLabel(double n);

enum class RangeMode { All, Records, Statement };

class RecordRangeControls : public QGroupBox {
  Q_OBJECT

 public:
  RecordRangeControls(const RecordRangeNames& names, RecordRangeHooks hooks, QWidget* parent = nullptr);

  RangeMode mode() const;
  // The range text a definition stores: "" all, "a-b" as typed, or "sql|"
  // and the statement; GBK.
  std::string rangeText() const;
  // The records chosen: the record count for all records and a statement,
  // end - start + 1 for a range.
  std::int32_t chosenCount() const;

  // Shows a stored range: a statement checks the statement radio and fills
  // its box (the window runs it); "a-b" fills the boxes and counts them; an
  // empty range checks the all radio. The label is left to the window for
  // all records and statements.
  void restore(const std::string& gbkRange);
  // All records, the boxes and the statement disabled, nothing recounted:
  // how a window starts again after it read a new file or table.
  void resetToAll();
  void setCountText(const QString& text);
  void setCountLabel(double n);
  QString countText() const;
  QString statementText() const;

  // The events of the controls, also run by the windows.
  void showRangeCount();
  void leaveStart();
  void leaveEnd();
  void stepStart(bool up);
  void stepEnd(bool up);
  void clickAll();
  void clickRange();
  void clickStatement();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build(const RecordRangeNames& names);
  void setStatementControls(bool enabled);
  void enableLists(bool enabled);
  std::int32_t bound();

  RecordRangeHooks hooks_;
  QRadioButton* all_ = nullptr;
  QRadioButton* range_ = nullptr;
  QRadioButton* statement_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
  QToolButton* startUp_ = nullptr;
  QToolButton* startDown_ = nullptr;
  QToolButton* endUp_ = nullptr;
  QToolButton* endDown_ = nullptr;
  QLineEdit* statementBox_ = nullptr;
  QPushButton* execute_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace qb::app

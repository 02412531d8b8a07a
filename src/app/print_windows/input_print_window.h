#pragma once
// The input-and-print window ("输入打印"): one prompt and input box for every
// object that takes its content at print time, each pair below the last,
// the loop's check boxes, the copy count, and 打印 and 结束. Its logic is
// InputPrintController's.

#include <QDialog>
#include <vector>

#include "print/run/input_print.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb::app {

class InputPrintWindow : public QDialog {
 public:
  InputPrintWindow(document::LabelDocument& document, std::vector<print::InputPrompt> prompts,
                   print::InputPrintState& state, QWidget* parent = nullptr);

  // The input boxes, the first one (输入内容框) first.
  const std::vector<QLineEdit*>& inputBoxes() const { return boxes_; }
  bool printed() const { return printed_; }

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void addFurtherPrompts();
  // Puts the prompts in a scrolling area of `height`; returns how much wider
  // the window gets for its scroll bar.
  int scrollPrompts(int height);
  void fillBoxes();
  void enterIn(int box);
  void printClicked();
  void endClicked();

  print::InputPrintController controller_;
  QGroupBox* group_ = nullptr;
  QLabel* firstPrompt_ = nullptr;
  std::vector<QLineEdit*> boxes_;
  std::vector<QWidget*> belowGroup_;  // moved down by the further prompts
  QCheckBox* enterPrints_ = nullptr;
  QCheckBox* keepShowing_ = nullptr;
  QCheckBox* clearAfter_ = nullptr;
  QLineEdit* copyCount_ = nullptr;
  QPushButton* printButton_ = nullptr;
  bool printed_ = false;
  bool finished_ = false;
};

// The job's input at print time through the window, owned by `owner`.
class InputPrintWindows : public print::InputAtPrint {
 public:
  explicit InputPrintWindows(QWidget* owner) : owner_(owner) {}
  bool askForInput(document::LabelDocument& document,
                   const std::vector<print::InputPrompt>& prompts) override;
  print::InputPrintState& state() override { return print::inputPrintState(); }

 private:
  QWidget* owner_;
};

}  // namespace qb::app

#pragma once
// The group 分割选项 of the text-file window: how a line is cut into fields
// (one record a line, blanks, slashes, commas, TAB, another separator typed
// in, or fixed lengths), with the boxes and 读入 buttons of the last two.

#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb::app {

class TextCutGroup : public QGroupBox {
  Q_OBJECT

 public:
  // `read` reads the file with the cut chosen: a fixed separator at once,
  // the other two by their 读入 buttons.
  TextCutGroup(QWidget* parent, std::function<void()> read);

  // The checked radio's code (0 to 6), -1 when none is.
  std::int32_t checkedCode() const;
  // The separator the checked code stands for (GBK); `kept` when none is checked.
  std::string separator(const std::string& kept) const;
  // Shows a stored cut: its radio checked, its box filled and enabled.
  void restore(std::int32_t code, const std::string& separator);

 private:
  void selectFixed();
  void selectOther();
  void selectGroupRule();
  void enableBoxes(bool other, bool groupRule);

  std::function<void()> read_;
  std::vector<QRadioButton*> radios_;  // by code 0 to 6
  QLineEdit* other_ = nullptr;
  QLineEdit* groupRule_ = nullptr;
  QPushButton* readGroup_ = nullptr;  // 读入按钮1
  QPushButton* readOther_ = nullptr;  // 读入按钮2
};

}  // namespace qb::app

#pragma once
// The row of 确定(&O), 取消(&C) and 帮助(&H) at the foot of the designer's
// windows, named 确认, 取消 and 帮助; 帮助 opens the window's help topic.

#include <string_view>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qb::app {

struct WindowButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* help = nullptr;
  QHBoxLayout* row = nullptr;
};

struct WindowButtonStyle {
  // 帮助 at the left, 确定 and 取消 at the right (the data-source windows);
  // otherwise all three at the right, 确定 first (the print windows).
  bool helpFirst = true;
  // Enter in an edit box presses 确定; the print windows take Enter in their
  // boxes for themselves.
  bool enterPressesOk = true;
};

WindowButtons windowButtons(QWidget* window, std::string_view helpTopic, WindowButtonStyle style = {});

}  // namespace qb::app

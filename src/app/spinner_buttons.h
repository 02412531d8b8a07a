#pragma once
// The small controls the print windows share: the ▲ ▼ spinner pair beside a
// number box (named after the box, "_增加" and "_减少"), and the row of 确定,
// 取消 and 帮助 at the foot of a window.

#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace qb::app {

// Adds the spinner pair of `box` to `row`; a press calls `step` with +1 or -1.
void addSpinnerButtons(QHBoxLayout* row, QLineEdit* box, QWidget* owner,
                       const std::function<void(int direction)>& step);

// The row of 确定(&O), 取消(&C), 帮助(&H), named 确认, 取消, 帮助, to the right.
QHBoxLayout* confirmButtonRow(QWidget* window);

}  // namespace qb::app

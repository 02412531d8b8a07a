#pragma once
// The ▲ ▼ spinner pair the print windows put beside a number box (named
// after the box, "_增加" and "_减少").

#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace qb::app {

// Adds the spinner pair of `box` to `row`; a press calls `step` with +1 or -1.
void addSpinnerButtons(QHBoxLayout* row, QLineEdit* box, QWidget* owner,
                       const std::function<void(int direction)>& step);

}  // namespace qb::app

#pragma once
// The ▲ ▼ spinner pair the print windows put beside a number box (named
// after the box, "_增加" and "_减少").

#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace qb::app {

// The suffixes the pair's two buttons add to their box's name, ▲ then ▼.
inline constexpr const char* kSpinnerSuffixes[] = {"_增加", "_减少"};

// Adds the spinner pair of `box` to `row`; a press calls `step` with +1 or -1.
void addSpinnerButtons(QHBoxLayout* row, QLineEdit* box, QWidget* owner,
                       const std::function<void(int direction)>& step);

}  // namespace qb::app

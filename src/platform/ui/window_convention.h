#pragma once
// What every window of the program does once its controls exist and before
// it shows the document: its unnamed controls are named for screen readers
// and, in another UI language, its texts are translated. The frame installs
// the full convention at start-up; windows of the libraries below it call
// applyWindowConvention and get the naming alone until then (and in tests
// that start no frame).
#include <functional>

class QWidget;

namespace qb::platform {

using WindowConvention = std::function<void(QWidget* window)>;

// Installs the convention; an empty function restores the naming alone.
void setWindowConvention(WindowConvention convention);
void applyWindowConvention(QWidget* window);

}  // namespace qb::platform

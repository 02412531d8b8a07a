#pragma once
// What every widget test program shares: its one offscreen QApplication and
// the screenshots a person looks at.
#include <string>

#include "support/test_application.h"

class QImage;
class QWidget;

namespace qb::test {

// Saves what the window looks like, or an image, as <name>.png when
// QB_SCREENSHOTS names a folder.
void screenshot(QWidget& window, const std::string& name);
void saveScreenshot(const QImage& image, const std::string& name);

}  // namespace qb::test

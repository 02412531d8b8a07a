/*
 * Makes the QApplication on the first call and saves images of windows into the folder that
 * QB_SCREENSHOTS names. Without that variable no window is shown and no file written.
 */
#include "support/widget_tests.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "platform/gdi/fonts/font_script.h"

namespace qb::test {

void ensureApplication() {
  if (QApplication::instance()) return;
  // This may change QT_QPA_PLATFORM, which Qt reads while the application is constructed, so it
  // must come first.
  useTestScreen();
  const ApplicationArguments arguments = applicationArguments();
  new QApplication(arguments.argc, arguments.argv);
  // As the designer's start-up does, before any window exists.
  platform::gdi::useFallbackInTheInterface(platform::gdi::fallbackScript());
}

void saveScreenshot(const QImage& image, const std::string& name) {
  const char* folder = std::getenv("QB_SCREENSHOTS");
  if (folder == nullptr) return;
  image.save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

void screenshot(QWidget& window, const std::string& name) {
  if (std::getenv("QB_SCREENSHOTS") == nullptr) return;
  window.show();
  // Lets the window handle its pending layout and paint events before it is grabbed.
  QApplication::processEvents();
  saveScreenshot(window.grab().toImage(), name);
}

}  // namespace qb::test

#include "support/widget_tests.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "platform/gdi/gui_application.h"

namespace qb::test {

void ensureApplication() {
  if (QApplication::instance()) return;
  // Without a display the tests run on Qt's offscreen platform.
  platform::gdi::useOffscreenWithoutDisplay();
  // Qt's offscreen screen is 800 x 800 unless told otherwise; widget tests
  // get the smallest screen the designer is made for, 1024 x 768 at 96 dpi,
  // so that a maximised window has the room a user's has.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    static QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/quilbar-screen-XXXXXX.json"));
    if (screens.open()) {
      screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      screens.flush();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
  }
  static int argc = 1;
  static char name[] = "quilbar-test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

void saveScreenshot(const QImage& image, const std::string& name) {
  const char* folder = std::getenv("QB_SCREENSHOTS");
  if (folder == nullptr) return;
  image.save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

void screenshot(QWidget& window, const std::string& name) {
  if (std::getenv("QB_SCREENSHOTS") == nullptr) return;
  window.show();
  QApplication::processEvents();
  saveScreenshot(window.grab().toImage(), name);
}

}  // namespace qb::test

#include "support/test_application.h"

#include <QDir>
#include <QTemporaryFile>

#include "platform/gdi/fonts/gui_application.h"

namespace qb::test {

void useTestScreen() {
  // Without a display the tests run on Qt's offscreen platform.
  platform::gdi::useOffscreenWithoutDisplay();
  // Qt's offscreen screen is 800 x 800 unless told otherwise.
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
  static QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/quilbar-screen-XXXXXX.json"));
  if (!screens.open()) return;
  screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
}

ApplicationArguments applicationArguments() {
  static int argc = 1;
  static char name[] = "quilbar-test";
  static char* argv[] = {name, nullptr};
  return {argc, argv};
}

}  // namespace qb::test

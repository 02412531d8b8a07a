#include "platform/gdi/fonts/gui_application.h"

#include "platform/gdi/fonts/font_synthesis.h"
#include "platform/programming_errors.h"

namespace qb::platform::gdi {

void useOffscreenWithoutDisplay() {
  leaveSyntheticStylesToTheLayout();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::unique_ptr<QGuiApplication> makeWindowlessApplication() {
  useOffscreenWithoutDisplay();
  // Qt keeps the argument count and vector for the application's lifetime.
  static int argc = 1;
  static char name[] = "quilbar";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

void requireGuiApplication() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  reportProgrammingError("fonts and printers are used before the program made its QGuiApplication");
}

}  // namespace qb::platform::gdi

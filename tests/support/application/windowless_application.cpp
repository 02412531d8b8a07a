// The application of the model libraries' test programs: fonts and
// painting need a QGuiApplication, and nothing of theirs needs widgets.
#include <QGuiApplication>

#include "support/test_application.h"

namespace qb::test {

void ensureApplication() {
  if (QGuiApplication::instance()) return;
  useTestScreen();
  const ApplicationArguments arguments = applicationArguments();
  new QGuiApplication(arguments.argc, arguments.argv);
}

}  // namespace qb::test

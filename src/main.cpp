// The designer; `quilbar -Print <file>` prints a label without any window.
#include "app/shell/startup.h"
#include "platform/partial_files.h"
#include "platform/process_surroundings.h"

int main(int argc, char** argv) {
  // Before anything opens a file: a scheduler or a service may start us
  // without standard streams or a home, and may end us with a signal.
  qb::platform::openClosedStandardStreams();
  qb::platform::settleHomeFolder();
  qb::platform::removePartialFilesOnSignals();
  return qb::app::runDesigner(argc, argv);
}

#include "app/print_window_commands.h"

#include "app/about_help.h"
#include "app/command_registry.h"
#include "app/design_canvas.h"
#include "app/driver_hooks.h"
#include "app/frame.h"
#include "app/label_history.h"
#include "app/main_window.h"
#include "app/print_settings_window.h"
#include "app/services.h"
#include "app/translation.h"
#include "data/run/record_count.h"
#include "document/label_document.h"
#include "print/driver_resolution.h"

namespace qb::app {
namespace {

bool printWindowsRefused() {
  MainWindow* w = mainWindow();
  return (w && w->inPlaceEditorVisible()) || labelDocument().documentOpen == 0;
}

PrintSettingsHooks frameSettingsHooks() {
  PrintSettingsHooks hooks;
  hooks.setPaperSize = [](float width, float height) {
    if (MainWindow* w = mainWindow()) w->designCanvas().view().setPaperSize(width, height);
  };
  hooks.takeSnapshot = takeFrameSnapshot;
  hooks.redrawCanvas = [] { commands().run(QStringLiteral("redrawCanvas")); };
  hooks.help = [](std::string_view topic) { openHelpTopic(topic); };
  return hooks;
}

void runFromFrame(bool print) {
  if (!services().print) return;
  PrintRequest request;
  request.print = print;
  services().print->runPrintOrPreview(labelDocument(), request);
}

}  // namespace

void openPrintSettingsWindow() {
  if (printWindowsRefused()) return;
  document::LabelDocument& document = labelDocument();
  data::countBoundSourceRecords(document);
  PrintSettingsWindow window(document, frameSettingsHooks(), mainWindow());
  if (window.filled()) {
    translateNewWindow(&window);
    window.exec();
  }
  switch (window.outcome()) {
    case PrintSettingsWindow::Outcome::Cancelled:
      break;
    case PrintSettingsWindow::Outcome::Stored:
      print::checkPrinterDriverResolution(document, print::DriverCheckMode::SettingsChanged, 0,
                                          frameDriverHooks());
      break;
    case PrintSettingsWindow::Outcome::Preview:
    case PrintSettingsWindow::Outcome::Print:
      print::checkPrinterDriverResolution(document, print::DriverCheckMode::SettingsChanged, 0,
                                          frameDriverHooks());
      runFromFrame(window.outcome() == PrintSettingsWindow::Outcome::Print);
      break;
  }
  if (MainWindow* w = mainWindow()) w->focusCanvas();
}

void registerPrintWindowCommands() {
  commands().registerCommand(QStringLiteral("onPrintSettingsMenu"), [](int) { openPrintSettingsWindow(); });
}

}  // namespace qb::app

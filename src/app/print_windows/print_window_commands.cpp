#include "app/print_windows/print_window_commands.h"

#include <algorithm>

#include "app/frame/command_names.h"
#include "app/help/about_help.h"
#include "app/frame/command_registry.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/driver_hooks.h"
#include "app/frame/frame.h"
#include "app/print_windows/header_window.h"
#include "app/label/label_history.h"
#include "app/frame/main_window.h"
#include "app/print_windows/page_number_window.h"
#include "app/print_windows/print_settings_window.h"
#include "app/frame/services.h"
#include "app/language/translation.h"
#include "data/barcode_rules.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "document/label_document.h"
#include "print/driver_resolution.h"
#include "print/page_layout.h"
#include "print/print_command.h"
#include "print/print_engine.h"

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
  hooks.redrawCanvas = [] { commands().run(cmd::redrawCanvas); };
  hooks.help = [](std::string_view topic) { openHelpTopic(topic); };
  hooks.openPageNumbers = [](QWidget* owner, document::LabelSettings& settings) {
    PageNumberWindow window(settings.pageNumbers, labelDocument(), owner);
    translateNewWindow(&window);
    window.exec();
  };
  hooks.openHeader = [](QWidget* owner, document::LabelSettings& settings) {
    HeaderWindow window(settings.header, labelDocument(), owner);
    translateNewWindow(&window);
    window.exec();
  };
  return hooks;
}

void runFromFrame(bool print) {
  // The print settings' 打印 prints every page at once.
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

bool openPrintSettingsFromPreview(QWidget* owner) {
  document::LabelDocument& document = labelDocument();
  PrintSettingsHooks hooks = frameSettingsHooks();
  hooks.fromPreview = true;
  PrintSettingsWindow window(document, hooks, owner);
  if (!window.filled()) return false;
  translateNewWindow(&window);
  window.exec();
  if (window.outcome() != PrintSettingsWindow::Outcome::Stored) return false;
  print::checkPrinterDriverResolution(document, print::DriverCheckMode::SettingsChanged, 0,
                                      frameDriverHooks());
  return true;
}

void preparePreviewRun(document::LabelDocument& document) {
  print::PrintEngine& engine = print::printEngine();
  std::int32_t labels = document.labelSettings.labelQuantity;
  if (data::hasDataBoundObjects(document) != 0) labels = std::max(1, print::countPrintableRecords(document));
  engine.setPageLayout(print::deriveRunLayout(document.labelSettings, document.labelPage, labels));
  engine.computePageCount(document);
  engine.resetPrintRun(document);
  data::openSourcesForRun(document, data::runSourceCache(), data::defaultBarcodeRules());
  engine.computeCutLines();
}

void registerPrintWindowCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::onPrintSettingsMenu, [](int) { openPrintSettingsWindow(); });
  r.registerCommand(cmd::onPrintPreviewMenu, [](int) {
    if (printWindowsRefused() || !services().print) return;
    PrintRequest request;
    request.print = false;
    services().print->runPrintOrPreview(labelDocument(), request);
  });
}

}  // namespace qb::app

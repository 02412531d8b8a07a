#include "app/barcode_commands.h"

#include <functional>

#include "app/about_help.h"
#include "app/command_registry.h"
#include "app/frame.h"
#include "app/main_window.h"
#include "barcode_ui/add_on_window.h"
#include "barcode_ui/advanced_placement_window.h"
#include "barcode_ui/affix_window.h"
#include "barcode_ui/barcode_check_command.h"
#include "barcode_ui/barcode_input_window.h"
#include "barcode_ui/barcode_window_buttons.h"
#include "barcode_ui/bearer_bar_window.h"
#include "barcode_ui/code_2d_control_symbol_window.h"
#include "barcode_ui/linear_control_symbol_window.h"
#include "barcode_ui/module_width_steps.h"
#include "editor/canvas_editor.h"
#include "editor/text_page_events.h"

namespace qb::app {
namespace {

using Opener = void (*)(editor::CanvasEditor&, QWidget*);

}  // namespace

void registerBarcodeCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(QStringLiteral("checkLabelBarcodes"),
                    [](int) { barcode_ui::verifyBarcodesCommand(editor::canvasEditor()); });
  r.registerCommand(QStringLiteral("stepBarcodeModuleWidth"), [](int direction) {
    barcode_ui::stepBarcodeModuleWidth(editor::canvasEditor(), direction);
  });
  // The barcode input windows, owned by the main window.
  const std::pair<const char*, Opener> windows[] = {
      {barcode_ui::kBarcodeInputCommand, barcode_ui::openBarcodeInputWindow},
      {barcode_ui::kLinearControlSymbolCommand, barcode_ui::openLinearControlSymbolWindow},
      {barcode_ui::kCode2DControlSymbolCommand, barcode_ui::openCode2DControlSymbolWindow},
      {barcode_ui::kBearerBarCommand, barcode_ui::openBearerBarWindow},
      {barcode_ui::kAddOnCommand, barcode_ui::openAddOnWindow},
      {editor::kAffixCommand, barcode_ui::openAffixWindow},
  };
  for (const auto& [name, open] : windows)
    r.registerCommand(QString::fromUtf8(name), [open](int) { open(editor::canvasEditor(), mainWindow()); });
  r.registerCommand(QString::fromUtf8(barcode_ui::kAdvancedPlacementCommand), [](int) {
    barcode_ui::openAdvancedPlacementWindow(editor::canvasEditor(), mainWindow(),
                                            [] { openHelpTopic("/practical/8.htm"); });
  });
}

}  // namespace qb::app

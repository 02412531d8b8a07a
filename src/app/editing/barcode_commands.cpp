#include "app/editing/barcode_commands.h"

#include <utility>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window.h"
#include "app/help/about_help.h"
#include "barcode_ui/add_on_window.h"
#include "barcode_ui/advanced_placement_window.h"
#include "barcode_ui/affix_window.h"
#include "barcode_ui/barcode_check_command.h"
#include "barcode_ui/barcode_input_window.h"
#include "barcode_ui/bearer_bar_window.h"
#include "barcode_ui/code_2d_control_symbol_window.h"
#include "barcode_ui/linear_control_symbol_window.h"
#include "barcode_ui/module_width_steps.h"
#include "editor/canvas_editor.h"

namespace qb::app {
namespace {

using Opener = void (*)(editor::CanvasEditor&, QWidget*);

}  // namespace

bool openBarcodeWindow(barcode_ui::BarcodeWindow window) {
  using W = barcode_ui::BarcodeWindow;
  switch (window) {
    case W::CharacterInput:
      return commands().run(cmd::openBarcodeInputAssistant);
    case W::LinearControlSymbols:
      return commands().run(cmd::openLinearControlSymbolWindow);
    case W::Code2DControlSymbols:
      return commands().run(cmd::openCode2DControlSymbolWindow);
    case W::AdvancedPlacement:
      return commands().run(cmd::openBarcodeAdvancedSettingsWindow);
    case W::BearerBars:
      return commands().run(cmd::openBearerBarSettingsWindow);
    case W::AddOn:
      return commands().run(cmd::openAddOnSettingsWindow);
    case W::Affixes:
      return commands().run(cmd::openAffixWindow);
    case W::CharacterGrouping:
      return commands().run(cmd::openCharacterGroupingWindow);
    case W::MultiColourText:
      return commands().run(cmd::openMultiColourTextWindow);
    case W::DataProcessing:
      return commands().run(cmd::openDataProcessingWindow);
  }
  return false;
}

void registerBarcodeCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::checkLabelBarcodes,
                    [](int) { barcode_ui::verifyBarcodesCommand(editor::canvasEditor()); });
  r.registerCommand(cmd::stepBarcodeModuleWidth, [](int direction) {
    barcode_ui::stepBarcodeModuleWidth(editor::canvasEditor(), direction);
  });
  // The barcode input windows, owned by the main window.
  const std::pair<const char*, Opener> windows[] = {
      {cmd::openBarcodeInputAssistant, barcode_ui::openBarcodeInputWindow},
      {cmd::openLinearControlSymbolWindow, barcode_ui::openLinearControlSymbolWindow},
      {cmd::openCode2DControlSymbolWindow, barcode_ui::openCode2DControlSymbolWindow},
      {cmd::openBearerBarSettingsWindow, barcode_ui::openBearerBarWindow},
      {cmd::openAddOnSettingsWindow, barcode_ui::openAddOnWindow},
      {cmd::openAffixWindow, barcode_ui::openAffixWindow},
  };
  for (const auto& [name, open] : windows)
    r.registerCommand(name, [open](int) { open(editor::canvasEditor(), mainWindow()); });
  r.registerCommand(cmd::openBarcodeAdvancedSettingsWindow, [](int) {
    barcode_ui::openAdvancedPlacementWindow(editor::canvasEditor(), mainWindow(),
                                            [] { openHelpTopic("/practical/8.htm"); });
  });
}

}  // namespace qb::app

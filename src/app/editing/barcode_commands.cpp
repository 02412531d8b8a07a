#include "app/editing/barcode_commands.h"

#include <utility>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/help/about_help.h"
#include "barcode_ui/linear/barcode_check_command.h"
#include "barcode_ui/linear/module_width_steps.h"
#include "barcode_ui/windows/add_on_window.h"
#include "barcode_ui/windows/advanced_placement_window.h"
#include "barcode_ui/windows/affix_window.h"
#include "barcode_ui/windows/barcode_input_window.h"
#include "barcode_ui/windows/bearer_bar_window.h"
#include "barcode_ui/windows/code_2d_control_symbol_window.h"
#include "barcode_ui/windows/linear_control_symbol_window.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::app {
namespace {

using Opener = void (*)(editor::CanvasEditor&, QWidget*);

}  // namespace

const char* barcodeWindowCommand(barcode_ui::BarcodeWindow window) {
  using W = barcode_ui::BarcodeWindow;
  switch (window) {
    case W::CharacterInput:
      return cmd::openBarcodeInputAssistant;
    case W::LinearControlSymbols:
      return cmd::openLinearControlSymbolWindow;
    case W::Code2DControlSymbols:
      return cmd::openCode2DControlSymbolWindow;
    case W::AdvancedPlacement:
      return cmd::openBarcodeAdvancedSettingsWindow;
    case W::BearerBars:
      return cmd::openBearerBarSettingsWindow;
    case W::AddOn:
      return cmd::openAddOnSettingsWindow;
    case W::Affixes:
      return cmd::openAffixWindow;
    case W::CharacterGrouping:
      return cmd::openCharacterGroupingWindow;
    case W::MultiColourText:
      return cmd::openMultiColourTextWindow;
    case W::DataProcessing:
      return cmd::openDataProcessingWindow;
    case W::MaxiCode:
      return cmd::openMaxiCodeWindow;
    case W::Gs1Code2D:
      return cmd::openGs1IdentifierWindow;
    case W::Code2DContent:
      return cmd::openCode2DInputAssistant;
    case W::Code2DText:
      return cmd::openCode2DTextSettingsWindow;
    case W::MultiColourCode:
      return cmd::openMultiColourCodeWindow;
    case W::Code2DAssistant:
      break;
  }
  return nullptr;
}

bool openBarcodeWindow(barcode_ui::BarcodeWindow window) {
  const char* command = barcodeWindowCommand(window);
  return command && commands().run(command);
}

void registerBarcodeCommands(const FrameWindowSource& frame) {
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
    r.registerCommand(name, [open, frame](int) { open(editor::canvasEditor(), parentWidgetOf(frame)); });
  r.registerCommand(cmd::openBarcodeAdvancedSettingsWindow, [frame](int) {
    barcode_ui::openAdvancedPlacementWindow(editor::canvasEditor(), parentWidgetOf(frame),
                                            [] { openHelpTopic("/practical/8.htm"); });
  });
}

}  // namespace qb::app

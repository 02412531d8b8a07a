#include "app/editing/barcode_commands.h"

#include <optional>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"
#include "app/help/about_help.h"
#include "barcode_ui/linear/barcode_check_command.h"
#include "barcode_ui/windows/add_on_window.h"
#include "barcode_ui/windows/advanced_placement_window.h"
#include "barcode_ui/windows/affix_window.h"
#include "barcode_ui/windows/barcode_input_window.h"
#include "barcode_ui/windows/bearer_bar_window.h"
#include "barcode_ui/windows/code_2d_control_symbol_window.h"
#include "barcode_ui/windows/linear_control_symbol_window.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::app {

std::optional<Command> barcodeWindowCommand(barcode_ui::BarcodeWindow window) {
  using W = barcode_ui::BarcodeWindow;
  switch (window) {
    case W::CharacterInput:
      return Command::openBarcodeInputAssistant;
    case W::LinearControlSymbols:
      return Command::openLinearControlSymbolWindow;
    case W::Code2DControlSymbols:
      return Command::openCode2DControlSymbolWindow;
    case W::AdvancedPlacement:
      return Command::openBarcodeAdvancedSettingsWindow;
    case W::BearerBars:
      return Command::openBearerBarSettingsWindow;
    case W::AddOn:
      return Command::openAddOnSettingsWindow;
    case W::Affixes:
      return Command::openAffixWindow;
    case W::CharacterGrouping:
      return Command::openCharacterGroupingWindow;
    case W::MultiColourText:
      return Command::openMultiColourTextWindow;
    case W::DataProcessing:
      return Command::openDataProcessingWindow;
    case W::MaxiCode:
      return Command::openMaxiCodeWindow;
    case W::Gs1Code2D:
      return Command::openGs1IdentifierWindow;
    case W::Code2DContent:
      return Command::openCode2DInputAssistant;
    case W::Code2DText:
      return Command::openCode2DTextSettingsWindow;
    case W::MultiColourCode:
      return Command::openMultiColourCodeWindow;
    case W::Code2DAssistant:
      break;
  }
  return std::nullopt;
}

bool openBarcodeWindow(barcode_ui::BarcodeWindow window) {
  const std::optional<Command> command = barcodeWindowCommand(window);
  return command && commands().run(*command);
}

void registerBarcodeCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::editing> room;
  room.add(Command::checkLabelBarcodes,
           [&designer] { barcode_ui::verifyBarcodesCommand(designer.editor()); });
  // The barcode input windows, owned by the main window.
  const PageWindowCommand windows[] = {
      {Command::openBarcodeInputAssistant, barcode_ui::openBarcodeInputWindow},
      {Command::openLinearControlSymbolWindow, barcode_ui::openLinearControlSymbolWindow},
      {Command::openCode2DControlSymbolWindow, barcode_ui::openCode2DControlSymbolWindow},
      {Command::openBearerBarSettingsWindow, barcode_ui::openBearerBarWindow},
      {Command::openAddOnSettingsWindow, barcode_ui::openAddOnWindow},
      {Command::openAffixWindow, barcode_ui::openAffixWindow},
  };
  for (const auto& [command, open] : windows)
    room.add(command, [&designer, open, frame] { open(designer.editor(), parentWidgetOf(frame)); });
  room.add(Command::openBarcodeAdvancedSettingsWindow, [&designer, frame] {
    barcode_ui::openAdvancedPlacementWindow(designer.editor(), parentWidgetOf(frame),
                                            [] { openHelpTopic("/practical/8.htm"); });
  });
}

}  // namespace qb::app

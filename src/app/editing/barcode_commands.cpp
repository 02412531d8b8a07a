#include "app/editing/barcode_commands.h"

#include <functional>
#include <string_view>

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

// The barcode pages' buttons name these commands from below the frame; the
// names are the table's.
constexpr bool same(const char* a, const char* b) { return std::string_view(a) == b; }
static_assert(same(cmd::openBarcodeInputAssistant, barcode_ui::kBarcodeInputCommand));
static_assert(same(cmd::openLinearControlSymbolWindow, barcode_ui::kLinearControlSymbolCommand));
static_assert(same(cmd::openCode2DControlSymbolWindow, barcode_ui::kCode2DControlSymbolCommand));
static_assert(same(cmd::openBarcodeAdvancedSettingsWindow, barcode_ui::kAdvancedPlacementCommand));
static_assert(same(cmd::openBearerBarSettingsWindow, barcode_ui::kBearerBarCommand));
static_assert(same(cmd::openAddOnSettingsWindow, barcode_ui::kAddOnCommand));
static_assert(same(cmd::openAffixWindow, barcode_ui::kAffixCommand));
static_assert(same(cmd::openCharacterGroupingWindow, barcode_ui::kGroupingCommand));
static_assert(same(cmd::openMultiColourTextWindow, barcode_ui::kMultiColourTextCommand));
static_assert(same(cmd::openDataProcessingWindow, barcode_ui::kDataProcessingCommand));

}  // namespace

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

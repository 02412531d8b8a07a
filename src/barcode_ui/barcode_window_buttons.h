#pragma once
// The buttons of the barcode pages that open a window: each runs the
// frame's command of that window by name, most of them only while an object
// is current. One route answers for all of them.
#include <functional>
#include <string>
#include <vector>

#include "editor/panel_events.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The command names of the barcode input windows, as the frame's command
// table declares them (the frame checks each against its table).
inline constexpr const char* kBarcodeInputCommand = "openBarcodeInputAssistant";
inline constexpr const char* kLinearControlSymbolCommand = "openLinearControlSymbolWindow";
inline constexpr const char* kCode2DControlSymbolCommand = "openCode2DControlSymbolWindow";
inline constexpr const char* kAdvancedPlacementCommand = "openBarcodeAdvancedSettingsWindow";
inline constexpr const char* kBearerBarCommand = "openBearerBarSettingsWindow";
inline constexpr const char* kAddOnCommand = "openAddOnSettingsWindow";
inline constexpr const char* kMaxiCodeWindowCommand = "openMaxiCodeWindow";
inline constexpr const char* kGs1Code2DWindowCommand = "openGs1IdentifierWindow";
inline constexpr const char* kCode2DAssistantCommand = "openCode2DInputAssistant";
inline constexpr const char* kCode2DTextWindowCommand = "openCode2DTextSettingsWindow";
inline constexpr const char* kMultiColourCodeCommand = "openMultiColourCodeWindow";
// The text windows some of the barcode pages' buttons open too.
inline constexpr const char* kAffixCommand = "openAffixWindow";
inline constexpr const char* kGroupingCommand = "openCharacterGroupingWindow";
inline constexpr const char* kMultiColourTextCommand = "openMultiColourTextWindow";
inline constexpr const char* kDataProcessingCommand = "openDataProcessingWindow";

struct WindowButton {
  const char* button;
  // nullptr: the assistant of the current code's symbology (code2DAssistantFor)
  const char* command;
  bool needsCurrentObject;
  // The check box that must be ticked for the button to open its window.
  const char* requiredBox = nullptr;
};
// Every button of the barcode pages that opens a window, with its command.
const std::vector<WindowButton>& barcodeWindowButtons();

// The assistant of a two-dimensional symbology, which its page's button
// 二维码辅助输入按钮 and a double click on the code open: MaxiCode's window,
// the GS1 identifier window of the GS1 codes (110 to 112), the content
// assistant of every other code.
struct Code2DAssistant {
  const char* window;   // its caption
  const char* command;  // the command that opens it
};
Code2DAssistant code2DAssistantFor(int symbology);

// Runs one of the frame's named commands; false when none is registered.
using CommandRunner = std::function<bool(const std::string& command)>;

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, CommandRunner run);

}  // namespace qb::barcode_ui

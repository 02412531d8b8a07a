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

// The command names of the barcode input windows.
inline constexpr const char* kBarcodeInputCommand = "openBarcodeInputAssistant";
inline constexpr const char* kLinearControlSymbolCommand = "openLinearControlSymbolWindow";
inline constexpr const char* kCode2DControlSymbolCommand = "openCode2DControlSymbolWindow";
inline constexpr const char* kAdvancedPlacementCommand = "openBarcodeAdvancedSettingsWindow";
inline constexpr const char* kBearerBarCommand = "openBearerBarSettingsWindow";
inline constexpr const char* kAddOnCommand = "openAddOnSettingsWindow";

struct WindowButton {
  const char* button;
  const char* command;
  bool needsCurrentObject;
};
// Every button of the barcode pages that opens a window, with its command.
const std::vector<WindowButton>& barcodeWindowButtons();

// Runs one of the frame's named commands; false when none is registered.
using CommandRunner = std::function<bool(const std::string& command)>;

editor::PanelRoute barcodeWindowButtonsRoute(editor::CanvasEditor& editor, CommandRunner run);

}  // namespace qb::barcode_ui

#pragma once
// The linear barcode commands: 校对条码的正确性 and the barcode input
// windows that the barcode pages' buttons and the double click on a linear
// barcode open.
#include <optional>

#include "app/frame/command_names.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"
#include "barcode_ui/windows/barcode_window_buttons.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::app {

class Designer;

// A window of the barcode and code pages (for the current object) and the
// command that opens it.
struct PageWindowCommand {
  RoomCommand<Room::editing> command;
  void (*open)(editor::CanvasEditor& editor, QWidget* owner);
};

void registerBarcodeCommands(Designer& designer, const FrameWindowSource& frame);

// The command that opens a window of the barcode pages; none for the
// assistant by symbology, which stands for one of the others.
std::optional<Command> barcodeWindowCommand(barcode_ui::BarcodeWindow window);
// The barcode pages' window buttons: runs the window's command.
bool openBarcodeWindow(barcode_ui::BarcodeWindow window);

}  // namespace qb::app

#pragma once
// The linear barcode commands the frame runs by name: 校对条码的正确性, the
// module-width step the size spinners ask for with the pixel driver, and the
// barcode input windows that the barcode pages' buttons and the double click
// on a linear barcode open.
#include "app/frame/frame_window.h"
#include "barcode_ui/windows/barcode_window_buttons.h"

namespace qb::app {

void registerBarcodeCommands(const FrameWindowSource& frame);

// The command that opens a window of the barcode pages; nullptr for the
// assistant by symbology, which stands for one of the others.
const char* barcodeWindowCommand(barcode_ui::BarcodeWindow window);
// The barcode pages' window buttons: runs the window's command.
bool openBarcodeWindow(barcode_ui::BarcodeWindow window);

}  // namespace qb::app

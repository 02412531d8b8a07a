#include "app/editing/barcode_commands.h"

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "barcode_ui/barcode_check_command.h"
#include "barcode_ui/module_width_steps.h"
#include "editor/canvas_editor.h"

namespace qb::app {

void registerBarcodeCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::checkLabelBarcodes,
                    [](int) { barcode_ui::verifyBarcodesCommand(editor::canvasEditor()); });
  r.registerCommand(cmd::stepBarcodeModuleWidth, [](int direction) {
    barcode_ui::stepBarcodeModuleWidth(editor::canvasEditor(), direction);
  });
}

}  // namespace qb::app

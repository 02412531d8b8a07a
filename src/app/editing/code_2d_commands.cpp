#include "app/editing/code_2d_commands.h"

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "barcode_ui/code_2d_module_size.h"
#include "editor/canvas_editor.h"

namespace qb::app {

void registerCode2DCommands() {
  commands().registerCommand(cmd::stepCode2DModuleSize, [](int direction) {
    barcode_ui::stepCode2DModuleSize(editor::canvasEditor(), direction);
  });
}

}  // namespace qb::app

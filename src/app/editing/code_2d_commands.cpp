#include "app/editing/code_2d_commands.h"

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "barcode_ui/code_2d/code_2d_module_size.h"
#include "barcode_ui/windows/code_2d_assistant_window.h"
#include "barcode_ui/windows/code_2d_text_window.h"
#include "barcode_ui/windows/gs1_code_2d_window.h"
#include "barcode_ui/windows/maxicode_window.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::app {

void registerCode2DCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::stepCode2DModuleSize, [](int direction) {
    barcode_ui::stepCode2DModuleSize(editor::canvasEditor(), direction);
  });
  // The code's windows, opened without an owner: their control names repeat
  // the panel's, which are looked up by name in the main window.
  using Opener = void (*)(editor::CanvasEditor&, QWidget*);
  const std::pair<const char*, Opener> windows[] = {
      {cmd::openMaxiCodeWindow, barcode_ui::openMaxiCodeWindow},
      {cmd::openCode2DInputAssistant, barcode_ui::openCode2DAssistantWindow},
      {cmd::openGs1IdentifierWindow, barcode_ui::openGs1Code2DWindow},
      {cmd::openCode2DTextSettingsWindow, barcode_ui::openCode2DTextWindow},
  };
  for (const auto& [name, open] : windows)
    r.registerCommand(name, [open](int) {
      editor::CanvasEditor& editor = editor::canvasEditor();
      if (editor.attached()) open(editor, nullptr);
    });
}

}  // namespace qb::app

#include "app/editing/code_2d_commands.h"

#include "app/editing/barcode_commands.h"
#include "app/frame/designer.h"
#include "app/frame/room_commands.h"
#include "barcode_ui/windows/code_2d_assistant_window.h"
#include "barcode_ui/windows/code_2d_text_window.h"
#include "barcode_ui/windows/gs1_code_2d_window.h"
#include "barcode_ui/windows/maxicode_window.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::app {

void registerCode2DCommands(Designer& designer) {
  const RoomCommands<Room::editing> room;
  // The code's windows, opened without an owner: their control names repeat
  // the panel's, which are looked up by name in the main window.
  const PageWindowCommand windows[] = {
      {Command::openMaxiCodeWindow, barcode_ui::openMaxiCodeWindow},
      {Command::openCode2DInputAssistant, barcode_ui::openCode2DAssistantWindow},
      {Command::openGs1IdentifierWindow, barcode_ui::openGs1Code2DWindow},
      {Command::openCode2DTextSettingsWindow, barcode_ui::openCode2DTextWindow},
  };
  for (const auto& [command, open] : windows)
    room.add(command, [&designer, open] {
      editor::CanvasEditor& editor = designer.editor();
      if (editor.attached()) open(editor, nullptr);
    });
}

}  // namespace qb::app

#include "app/panel/variable_data_commands.h"

#include "app/export/export_commands.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"
#include "app/help/about_help.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/combined/combined_data_window.h"
#include "editor/combined/interface_variables_window.h"

namespace qb::app {

editor::ContentRouteHooks contentRouteHooks(Designer& designer, QWidget* parent) {
  editor::ContentRouteHooks hooks;
  hooks.openCombinedWindow = [&designer, parent] {
    editor::openCombinedDataWindow(designer.editor(), parent, [] { openHelpTopic("/practical/5.htm"); });
  };
  hooks.runPictureFileNameTool = [] {
    commands().run(Command::openPictureFileNameTool, static_cast<int>(PictureToolCaller::PicturePanel));
  };
  return hooks;
}

void registerVariableDataCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::panel> room;
  room.add(Command::openInterfaceVariablesWindow, [&designer, frame] {
    editor::openInterfaceVariablesWindow(designer.editor(), parentWidgetOf(frame),
                                         [] { openHelpTopic("/jqcz/comd.html"); });
  });
}

}  // namespace qb::app

#include "app/panel/variable_data_commands.h"

#include "app/export/export_commands.h"
#include "app/frame/command_names.h"
#include "app/help/about_help.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window.h"
#include "editor/canvas_editor.h"
#include "editor/combined/combined_data_window.h"
#include "editor/combined/interface_variables_window.h"

namespace qb::app {

editor::ContentRouteHooks contentRouteHooks() {
  editor::ContentRouteHooks hooks;
  hooks.openCombinedWindow = [] {
    editor::openCombinedDataWindow(editor::canvasEditor(), mainWindow(),
                                   [] { openHelpTopic("/practical/5.htm"); });
  };
  hooks.runPictureFileNameTool = [] {
    commands().run(cmd::openPictureFileNameTool, static_cast<int>(PictureToolCaller::PicturePanel));
  };
  return hooks;
}

void registerVariableDataCommands() {
  commands().registerCommand(cmd::openInterfaceVariablesWindow, [](int) {
    editor::openInterfaceVariablesWindow(editor::canvasEditor(), mainWindow(),
                                         [] { openHelpTopic("/jqcz/comd.html"); });
  });
}

}  // namespace qb::app

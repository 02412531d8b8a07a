#include "app/text_commands.h"

#include "app/canvas_button_events.h"
#include "app/command_registry.h"
#include "app/data_processing_window.h"
#include "app/font_properties_window.h"
#include "app/frame.h"
#include "app/grouping_window.h"
#include "app/multicolour_windows.h"
#include "editor/canvas_editor.h"
#include "editor/combined/combined_data_window.h"
#include "editor/object_property_editor.h"
#include "editor/text_page_events.h"

namespace qb::app {
namespace {

// The menus' marks follow the paragraph group's toolbars at once.
void afterMenuCommand() {
  if (MainWindow* window = mainWindow()) syncTextMenuChecks(*window);
}

void styleItem(int item) {
  editor::CanvasEditor& editing = editor::canvasEditor();
  if (!editing.attached()) return;
  editor::toggleFontStyleMenu(editing, editor::objectPropertyEditor(), item);
  afterMenuCommand();
}

}  // namespace

void registerTextCommands() {
  CommandRegistry& r = commands();
  auto on = [&r](const char* name, std::function<void()> f) {
    r.registerCommand(QString::fromUtf8(name), [f](int) { f(); });
  };
  on(editor::kFontPropertiesCommand, [] { openFontPropertiesWindow(); });
  on(editor::kDataProcessingCommand, [] { openDataProcessingWindow(); });
  // The combined-data window's 数据特殊处理 edits an element's rule in the same window.
  editor::CombinedDataWindow::processingEditor() = editElementProcessingRule;
  on(editor::kGroupingCommand, [] { openGroupingWindow(); });
  on(editor::kMultiColourTextCommand, [] { openMultiColourTextWindow(); });
  on("openMultiColourCodeWindow", [] { openMultiColourCodeWindow(); });
  r.registerCommand(QStringLiteral("toggleFontStyleMenu"), [](int item) { styleItem(item); });
  // The italic item of the menu tables has a command of its own.
  on("toggleItalicMenu", [] { styleItem(2); });
  r.registerCommand(QStringLiteral("selectAlignmentMenu"), [](int item) {
    editor::CanvasEditor& editing = editor::canvasEditor();
    if (!editing.attached()) return;
    editor::selectAlignmentMenu(editing, editor::objectPropertyEditor(), item);
    afterMenuCommand();
  });
}

}  // namespace qb::app

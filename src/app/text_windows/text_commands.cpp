#include "app/text_windows/text_commands.h"

#include "app/canvas/canvas_button_events.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"
#include "app/text_windows/data_processing_window.h"
#include "app/text_windows/font_properties_window.h"
#include "app/text_windows/grouping_window.h"
#include "app/text_windows/multicolour_windows.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/combined/combined_data_window.h"
#include "editor/properties/object_property_editor.h"
#include "editor/text/text_page_events.h"

namespace qb::app {
namespace {

// The menus' marks follow the paragraph group's toolbars at once.
void afterMenuCommand() {
  if (FrameWindow* window = currentFrameWindow()) syncTextMenuChecks(*window);
}

void styleItem(int item) {
  editor::CanvasEditor& editing = programDesigner().editor();
  if (!editing.attached()) return;
  editor::toggleFontStyleMenu(editing, programDesigner().properties(), item);
  afterMenuCommand();
}

}  // namespace

bool openTextWindow(editor::TextWindow window) {
  using editor::TextWindow;
  switch (window) {
    case TextWindow::FontProperties:
      return commands().run(Command::openFontPropertiesWindow);
    case TextWindow::DataProcessing:
      return commands().run(Command::openDataProcessingWindow);
    case TextWindow::CharacterGrouping:
      return commands().run(Command::openCharacterGroupingWindow);
    case TextWindow::Affixes:
      return commands().run(Command::openAffixWindow);
    case TextWindow::MultiColourText:
      return commands().run(Command::openMultiColourTextWindow);
  }
  return false;
}

void registerTextCommands() {
  const RoomCommands<Room::textWindows> room;
  room.add(Command::openFontPropertiesWindow, [] { openFontPropertiesWindow(); });
  room.add(Command::openDataProcessingWindow, [] { openDataProcessingWindow(); });
  // The combined-data window's 数据特殊处理 edits an element's rule in the same window.
  editor::CombinedDataWindow::processingEditor() = editElementProcessingRule;
  room.add(Command::openCharacterGroupingWindow, [] { openGroupingWindow(); });
  room.add(Command::openMultiColourTextWindow, [] { openMultiColourTextWindow(); });
  room.add(Command::openMultiColourCodeWindow, [] { openMultiColourCodeWindow(); });
  room.add(Command::toggleFontStyleMenu, styleItem);
  // The italic item of the menu tables has a command of its own.
  room.add(Command::toggleItalicMenu, [] { styleItem(2); });
  room.add(Command::selectAlignmentMenu, [](int item) {
    editor::CanvasEditor& editing = programDesigner().editor();
    if (!editing.attached()) return;
    editor::selectAlignmentMenu(editing, programDesigner().properties(), item);
    afterMenuCommand();
  });
}

}  // namespace qb::app

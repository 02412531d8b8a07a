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
void afterMenuCommand(Designer& designer) {
  if (FrameWindow* window = designer.frameWindow()) syncTextMenuChecks(*window);
}

void styleItem(Designer& designer, int item) {
  editor::CanvasEditor& editing = designer.editor();
  if (!editing.attached()) return;
  editor::toggleFontStyleMenu(editing, designer.properties(), item);
  afterMenuCommand(designer);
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

void registerTextCommands(Designer& designer) {
  const RoomCommands<Room::textWindows> room;
  editor::CanvasEditor& editor = designer.editor();
  room.add(Command::openFontPropertiesWindow, [&editor] { openFontPropertiesWindow(editor); });
  room.add(Command::openDataProcessingWindow, [&editor] { openDataProcessingWindow(editor); });
  // The combined-data window's 数据特殊处理 edits an element's rule in the same window.
  editor::CombinedDataWindow::processingEditor() = [&editor](document::DataProcessingRule& rule) {
    return editElementProcessingRule(editor, rule);
  };
  room.add(Command::openCharacterGroupingWindow, [&editor] { openGroupingWindow(editor); });
  room.add(Command::openMultiColourTextWindow, [&editor] { openMultiColourTextWindow(editor); });
  room.add(Command::openMultiColourCodeWindow, [&editor] { openMultiColourCodeWindow(editor); });
  room.add(Command::toggleFontStyleMenu, [&designer](int item) { styleItem(designer, item); });
  // The italic item of the menu tables has a command of its own.
  room.add(Command::toggleItalicMenu, [&designer] { styleItem(designer, 2); });
  room.add(Command::selectAlignmentMenu, [&designer](int item) {
    editor::CanvasEditor& editing = designer.editor();
    if (!editing.attached()) return;
    editor::selectAlignmentMenu(editing, designer.properties(), item);
    afterMenuCommand(designer);
  });
}

}  // namespace qb::app

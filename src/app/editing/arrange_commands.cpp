#include "app/editing/arrange_commands.h"

#include <map>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/editing/editor_commands.h"
#include "app/frame/frame.h"
#include "app/label/label_history.h"
#include "app/frame/main_window.h"
#include "app/frame/services.h"
#include "editor/canvas_editor.h"
#include "editor/editor_views.h"
#include "render/canvas/cursor_codes.h"

namespace qb::app {
namespace {


using Operation = int (*)(editor::CanvasEditor&);

// The align toolbar's codes and the operation each runs.
const std::map<int, Operation>& alignOperations() {
  using E = editor::CanvasEditor;
  static const std::map<int, Operation> table = {
      {2, [](E& e) { return e.alignLeft(); }},
      {3, [](E& e) { return e.alignRight(); }},
      {4, [](E& e) { return e.alignTop(); }},
      {5, [](E& e) { return e.alignBottom(); }},
      {7, [](E& e) { return e.centreOnPageHorizontally(); }},
      {8, [](E& e) { return e.centreOnPageVertically(); }},
      {9, [](E& e) { return e.centreVerticallyOnReference(); }},
      {10, [](E& e) { return e.centreHorizontallyOnReference(); }},
      {11, [](E& e) { return e.distributeHorizontally(); }},
      {12, [](E& e) { return e.distributeVertically(); }},
      {14, [](E& e) { return e.makeSameWidth(); }},
      {15, [](E& e) { return e.makeSameHeight(); }},
      {16, [](E& e) { return e.makeSameSize(); }},
      {18, [](E& e) { return e.bringForward(); }},
      {19, [](E& e) { return e.sendBackward(); }},
      {20, [](E& e) { return e.bringToFront(); }},
      {21, [](E& e) { return e.sendToBack(); }},
      {23, [](E& e) { return e.showSelection(); }},
      {24, [](E& e) { return e.hideSelection(); }},
      {26, [](E& e) { return e.lockSelection(); }},
      {27, [](E& e) { return e.unlockSelection(); }},
      {28, [](E& e) { return e.lockSelectionWithPassword(); }},
      {29, [](E& e) { return e.setNonPrinting(1); }},
      {30, [](E& e) { return e.setNonPrinting(0); }},
      {31, [](E& e) { return e.alignToPageLeft(); }},
      {32, [](E& e) { return e.alignToPageRight(); }},
      {33, [](E& e) { return e.alignToPageTop(); }},
      {34, [](E& e) { return e.alignToPageBottom(); }},
  };
  return table;
}

bool canvasReady() {
  MainWindow* w = mainWindow();
  return w && w->canvasEnabled() && editor::canvasEditor().attached();
}

void showPositionReadout() { commands().run(cmd::showPositionReadout); }

void setCanvasCursor(int code) { editor::canvasEditor().views().setCanvasCursor(code); }

}  // namespace

void runAlignToolbarCommand(int code) {
  if (!canvasReady()) return;
  editor::CanvasEditor& editor = editor::canvasEditor();
  render::EditingState& editing = editor.editing();
  if (editing.toolMode == render::kAreaCentreMode) editing.toolMode = render::kPointerMode;
  const auto it = alignOperations().find(code);
  const int changed = it == alignOperations().end() ? 0 : it->second(editor);
  showPositionReadout();
  if (changed == 1) takeFrameSnapshot();
}

void startAreaCentrePick() {
  if (!canvasReady()) return;
  editor::canvasEditor().editing().toolMode = render::kAreaCentreMode;
  setCanvasCursor(render::kDrawingCursor);
}

void centreInDraggedArea() {
  editor::CanvasEditor& editor = editor::canvasEditor();
  if (!editor.attached()) return;
  const render::EditingState& e = editor.editing();
  editor.centreInDraggedArea(e.pressPoint.x, e.pressPoint.y, e.mousePoint.x, e.mousePoint.y);
}

void registerArrangeCommands() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::runAlignToolbarCommand, [](int code) { runAlignToolbarCommand(code); });
  r.registerCommand(cmd::areaCentreMode, [](int) { startAreaCentrePick(); });
  r.registerCommand(cmd::centreInDraggedArea, [](int) { centreInDraggedArea(); });
  EditorHooks hooks = editorHooks();
  hooks.bringForward = [] { return editor::canvasEditor().bringForward(); };
  hooks.sendBackward = [] { return editor::canvasEditor().sendBackward(); };
  hooks.bringToFront = [] { return editor::canvasEditor().bringToFront(); };
  hooks.sendToBack = [] { return editor::canvasEditor().sendToBack(); };
  installEditorHooks(hooks);
  services().applyPaletteColour = [](std::optional<std::int32_t> first, std::optional<std::int32_t> second) {
    if (editor::canvasEditor().attached()) editor::canvasEditor().applyPaletteColour(first, second);
  };
}

}  // namespace qb::app

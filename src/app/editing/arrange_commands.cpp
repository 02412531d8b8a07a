#include "app/editing/arrange_commands.h"

#include <map>

#include "app/editing/editor_commands.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/menu_commands.h"
#include "app/frame/services.h"
#include "app/label/label_history.h"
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
      {align_code::kLeft, [](E& e) { return e.alignLeft(); }},
      {align_code::kRight, [](E& e) { return e.alignRight(); }},
      {align_code::kTop, [](E& e) { return e.alignTop(); }},
      {align_code::kBottom, [](E& e) { return e.alignBottom(); }},
      {align_code::kPageHorizontalCentre, [](E& e) { return e.centreOnPageHorizontally(); }},
      {align_code::kPageVerticalCentre, [](E& e) { return e.centreOnPageVertically(); }},
      {align_code::kVerticalMiddle, [](E& e) { return e.centreVerticallyOnReference(); }},
      {align_code::kHorizontalMiddle, [](E& e) { return e.centreHorizontallyOnReference(); }},
      {align_code::kDistributeHorizontally, [](E& e) { return e.distributeHorizontally(); }},
      {align_code::kDistributeVertically, [](E& e) { return e.distributeVertically(); }},
      {align_code::kSameWidth, [](E& e) { return e.makeSameWidth(); }},
      {align_code::kSameHeight, [](E& e) { return e.makeSameHeight(); }},
      {align_code::kSameSize, [](E& e) { return e.makeSameSize(); }},
      {align_code::kBringForward, [](E& e) { return e.bringForward(); }},
      {align_code::kSendBackward, [](E& e) { return e.sendBackward(); }},
      {align_code::kBringToFront, [](E& e) { return e.bringToFront(); }},
      {align_code::kSendToBack, [](E& e) { return e.sendToBack(); }},
      {align_code::kShow, [](E& e) { return e.showSelection(); }},
      {align_code::kHide, [](E& e) { return e.hideSelection(); }},
      {align_code::kLock, [](E& e) { return e.lockSelection(); }},
      {align_code::kUnlock, [](E& e) { return e.unlockSelection(); }},
      {align_code::kLockWithPassword, [](E& e) { return e.lockSelectionWithPassword(); }},
      {align_code::kNotPrinted, [](E& e) { return e.setNonPrinting(1); }},
      {align_code::kPrinted, [](E& e) { return e.setNonPrinting(0); }},
      {align_code::kPageLeft, [](E& e) { return e.alignToPageLeft(); }},
      {align_code::kPageRight, [](E& e) { return e.alignToPageRight(); }},
      {align_code::kPageTop, [](E& e) { return e.alignToPageTop(); }},
      {align_code::kPageBottom, [](E& e) { return e.alignToPageBottom(); }},
  };
  return table;
}

bool canvasReady() {
  FrameWindow* w = currentFrameWindow();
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

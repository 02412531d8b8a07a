/*
 * Switches the canvas to a drawing tool: it writes chosenTool and toolMode into the shared editing
 * state, sets the cursor, readies the property panel and checks the strip's button. The next press
 * on the canvas works from those two state fields, not from the button. Requests that can't be met
 * end with the pointer's button checked.
 */
#include "app/canvas/draw_tool_choice.h"

#include <QAction>
#include <QToolBar>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tools.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "platform/settings_table.h"
#include "render/canvas/cursor_codes.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

// A missing toolbar or an index outside its actions is ignored.
void checkButton(CanvasHost& window, int index) {
  if (auto* s = window.control<QToolBar>(main_window::画图工具条组件))
    if (index >= 0 && index < s->actions().size()) s->actions().at(index)->setChecked(true);
}

// The picture page preselects embedding or linking by [Pic] read.
void preparePicturePage(editor::PanelControls& c) {
  // All three radios are cleared first, so a database choice left from an earlier picture does not
  // stay beside the new one.
  for (platform::ControlName radio :
       {editor::panel::图片嵌入单选框, editor::panel::图片链接单选框, editor::panel::图片数据库单选框})
    c.setChecked(radio, false);
  const bool embed = !platform::settingFlag(platform::setting::kPicturesLinked);
  c.setChecked(embed ? editor::panel::图片嵌入单选框 : editor::panel::图片链接单选框, true);
  c.setEnabled(editor::panel::图片_数据源组合框, false);
  c.setEnabled(editor::panel::图片_字段组合框, false);
}

}  // namespace

void selectDrawTool(CanvasHost& window, int index) {
  // An index outside the strip changes nothing, not even the checked button.
  if (index < 0 || index >= int(drawToolButtons().size())) return;
  editor::CanvasEditor& editing = window.designer().editor();
  render::EditingState& state = editing.editing();
  // The frame of an area-centre pick in progress goes with the new tool.
  if (state.toolMode == render::kAreaCentreMode && window.designCanvas().editor().eraseRubberFrames)
    window.designCanvas().editor().eraseRubberFrames();
  if (!window.canvasEnabled() || editing.document().documentOpen == 0) {
    checkButton(window, 0);
    return;
  }
  const int tool = drawToolButtons()[index].tool;
  if (tool == render::drawTool(document::ObjectType::Table)) {
    // Tables are not drawn by this designer: the strip stays on the pointer.
    showMessage("表格工具暂不可用。", platform::MessageIcon::Exclamation);
    // This calls selectDrawTool again with index 0, whose tool is the pointer and not the table,
    // so the recursion ends after one level.
    resetToolToPointer(window);
    return;
  }
  const bool pointer = tool == render::kPointerTool;
  state.toolMode = pointer ? render::kPointerMode : render::kDrawingMode;
  state.chosenTool = tool;
  window.designCanvas().gestures().setCanvasCursor(pointer ? render::kArrowCursor : render::kDrawingCursor);
  if (editing.attached()) {
    editor::PanelControls& c = editing.controls();
    if (tool == render::drawTool(document::ObjectType::Picture)) preparePicturePage(c);
    const document::LabelDocument& d = editing.document();
    // The picture path is emptied for every drawing tool, but for the pointer only when nothing is
    // current or selected; going back to the pointer with an object selected keeps its path on the
    // panel.
    if ((d.currentObject == 0 && d.selection.empty()) || !pointer)
      c.setText(main_window::图片路径, QString());
  }
  checkButton(window, index);
}

void resetToolToPointer(CanvasHost& window) {
  checkButton(window, 0);
  selectDrawTool(window, 0);
}

}  // namespace qb::app

#include "app/shell/draw_tool_strip.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

#include "app/canvas/canvas_cursors.h"
#include "app/canvas/canvas_gestures.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "app/shell/toolbar_icons.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "platform/settings_table.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QToolBar* strip() {
  MainWindow* w = mainWindow();
  return w ? w->control<QToolBar>(main_window::画图工具条组件) : nullptr;
}

void checkButton(int index) {
  if (QToolBar* s = strip())
    if (index >= 0 && index < s->actions().size()) s->actions().at(index)->setChecked(true);
}

// The picture page preselects embedding or linking by [Pic] read.
void preparePicturePage(editor::PanelControls& c) {
  for (const char* radio :
       {editor::panel::图片嵌入单选框, editor::panel::图片链接单选框, editor::panel::图片数据库单选框})
    c.setChecked(radio, false);
  const bool embed = platform::settingText(platform::setting::kPicturesLinked) == "0";
  c.setChecked(embed ? editor::panel::图片嵌入单选框 : editor::panel::图片链接单选框, true);
  c.setEnabled(editor::panel::图片_数据源组合框, false);
  c.setEnabled(editor::panel::图片_字段组合框, false);
}

}  // namespace

void buildDrawToolStrip(QToolBar* s) {
  s->setToolButtonStyle(Qt::ToolButtonIconOnly);
  s->setIconSize(QSize(22, 22));
  auto* group = new QActionGroup(s);
  group->setExclusive(true);
  for (int i = 0; i < int(drawToolButtons().size()); ++i) {
    const DrawToolButton& b = drawToolButtons()[i];
    auto* action = new QAction(u(b.caption), s);
    platform::named(action, b.name);
    action->setToolTip(u(b.caption));
    action->setCheckable(true);
    action->setIcon(toolbarIcon(b.name, u(b.caption)));
    group->addAction(action);
    s->addAction(action);
    QObject::connect(action, &QAction::triggered, action, [i] { selectDrawTool(i); });
  }
  s->actions().at(0)->setChecked(true);
}

void selectDrawTool(int index) {
  if (index < 0 || index >= int(drawToolButtons().size())) return;
  editor::CanvasEditor& editing = editor::canvasEditor();
  render::EditingState& state = editing.editing();
  MainWindow* w = mainWindow();
  // The frame of an area-centre pick in progress goes with the new tool.
  if (w && state.toolMode == render::kAreaCentreMode && w->designCanvas().editor().eraseRubberFrames)
    w->designCanvas().editor().eraseRubberFrames();
  if (!w || !w->canvasEnabled() || labelDocument().documentOpen == 0) {
    checkButton(0);
    return;
  }
  const int tool = drawToolButtons()[index].tool;
  if (tool == render::drawTool(document::ObjectType::Table)) {
    // Tables are not drawn by this designer: the strip stays on the pointer.
    showMessage("表格工具暂不可用。", platform::MessageIcon::Exclamation);
    resetToolToPointer();
    return;
  }
  const bool pointer = tool == render::kPointerTool;
  state.toolMode = pointer ? render::kPointerMode : render::kDrawingMode;
  state.chosenTool = tool;
  w->designCanvas().gestures().setCanvasCursor(pointer ? render::kArrowCursor : render::kDrawingCursor);
  if (editing.attached()) {
    editor::PanelControls& c = editing.controls();
    if (tool == render::drawTool(document::ObjectType::Picture)) preparePicturePage(c);
    const document::LabelDocument& d = labelDocument();
    if ((d.currentObject == 0 && d.selection.empty()) || !pointer)
      c.setText(main_window::图片路径, QString());
  }
  checkButton(index);
}

void resetToolToPointer() {
  checkButton(0);
  selectDrawTool(0);
}

void registerDrawToolCommands() {
  commands().registerCommand(cmd::selectDrawTool, [](int index) { selectDrawTool(index); });
  commands().registerCommand(cmd::resetToolToPointer, [](int) { resetToolToPointer(); });
}

}  // namespace qb::app

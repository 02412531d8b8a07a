#include "app/canvas/canvas_button_events.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "app/canvas/canvas_context_menus.h"
#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/double_click_editors.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/geometry/canvas_coordinates.h"
#include "editor/geometry/handle_finding.h"
#include "editor/geometry/hit_tests.h"
#include "editor/gestures/move_apply.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/properties/object_property_editor.h"
#include "editor/selection/click_selection.h"
#include "platform/ui/accessible_popups.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/cursor_codes.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

bool clipboardHasObjects(const editor::CanvasEditor& e) {
  return !e.clipboardObjects.empty() || e.clipboardObject.object.objectType() != document::ObjectType::None;
}

const char* const kStyleItems[] = {"加粗", "斜体", "下划线", "删除线"};
const char* const kAlignmentItems[] = {"左对齐", "中间对齐", "右对齐"};

// The keys that ask for the focused control's menu: the Menu key (which
// the window system also sends as a keyboard context-menu request) and
// Shift+F10.
bool isMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

void check(QMenu& menu, const char* caption, bool on) {
  if (QAction* a = menuItem(menu, caption)) {
    a->setCheckable(true);
    a->setChecked(on);
  }
}

}  // namespace

void syncTextMenuChecks(FrameWindow& window) {
  editor::CanvasEditor& editing = window.designer().editor();
  const auto pressed = [&](platform::ControlName toolbar, int button) {
    return editing.attached() && editing.controls().buttonChecked(toolbar, button);
  };
  for (const char* caption : {"文字1", "文字2"}) {
    QMenu* menu = popupMenu(window.widget(), caption);
    if (!menu) continue;
    bool any = false;
    for (int i = 0; i < 4; ++i) {
      const bool on = pressed(editor::panel::字型工具条, i);
      check(*menu, kStyleItems[i], on);
      any = any || on;
    }
    check(*menu, "正常", !any);
    // Right alignment is what neither left nor centre leaves.
    const int alignment = pressed(editor::panel::字对齐工具条, 0)   ? 0
                          : pressed(editor::panel::字对齐工具条, 1) ? 1
                                                                    : 2;
    for (int i = 0; i < 3; ++i) check(*menu, kAlignmentItems[i], i == alignment);
  }
}

CanvasButtonEvents::CanvasButtonEvents(CanvasHost& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  if (CanvasWidget* c = window_.canvas()) c->installEventFilter(this);
  // The in-place editor's right click shows the text menu, not the edit box's own.
  if (auto* editor = window_.control<QTextEdit>(main_window::文字编辑框)) {
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& at) {
      syncTextMenuChecks(window_);
      // The canvas lists the menu in the accessibility tree while it is open,
      // as it lists its own.
      if (QMenu* menu = popupMenu(window_.widget(), "文字1"))
        platform::popUpMenuOf(*window_.canvas(), *menu, editor->mapToGlobal(at));
    });
  }
}

bool CanvasButtonEvents::textEditorVisible() const {
  auto* editor = window_.control<QTextEdit>(main_window::文字编辑框);
  return editor && editor->isVisible();
}

// A right press during a move or resize drag leaves the dragged objects and
// makes the copies at the outlines; the left release that follows does nothing.
bool CanvasButtonEvents::dropCopy() {
  CanvasGestures& g = canvas_.gestures();
  render::EditingState& e = g.editing();
  document::LabelDocument& doc = g.document();
  const bool moving = e.moveActive == 1;
  const bool resizing = !moving && e.gestureMode == render::kPointerMode && e.resizeActive == 1;
  if (!moving && !resizing) return false;
  const document::LayerEntry* current = editor::entryAt(doc, doc.currentObject);
  // A data source is not copied by a resize: the resize goes on.
  if (resizing && current && current->object.objectType() == document::ObjectType::DataSource) return true;
  e.duplicateDrop = moving ? 1 : 2;
  editor::GestureContext gc = g.gesture();
  editor::applyMoveOrResize(gc);
  e.moveActive = e.buttonDown = 0;
  if (resizing) e.resizeActive = 0;
  current = editor::entryAt(doc, doc.currentObject);
  if (current && doc.selection.empty())
    window_.designer().editor().fillPropertyPanel(document::typeCode(current->object.objectType()));
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  g.setCanvasCursor(e.chosenTool == render::kPointerTool ? render::kArrowCursor : render::kDrawingCursor);
  return true;
}

void CanvasButtonEvents::selectUnderRightPress(int x, int y, int keyState) {
  CanvasGestures& g = canvas_.gestures();
  render::EditingState& e = g.editing();
  if (e.gestureMode != render::kPointerMode || e.selectedGuide != 0) return;
  editor::SelectionContext c = g.context();
  if (editor::selectAtPoint(c, x, y, keyState) != 1) return;
  e.suppressEditorResize = 1;
  if (g.labelPageShown()) window_.clearPositionReadouts();
  g.showSelectionInPanel();
  e.suppressEditorResize = 0;
}

void CanvasButtonEvents::handleCanvasRightPress(int x, int y, int keyState) {
  if (dropCopy()) return;
  selectUnderRightPress(x, y, keyState);
  const document::LabelDocument& doc = canvas_.gestures().document();
  popUpMenu(x, y,
            doc.currentObject != 0 &&
                editor::isPointInObject(doc, canvas_.gestures().view(), x, y, doc.currentObject));
}

// From the keyboard the menu is the current object's, shown at its middle,
// or, with none, the canvas's, shown at the middle of the canvas; a drag
// under way is left alone.
void CanvasButtonEvents::popUpMenuFromKeyboard() {
  CanvasGestures& g = canvas_.gestures();
  const render::EditingState& e = g.editing();
  if (e.moveActive == 1 || e.resizeActive == 1 || e.buttonDown == 1 || textEditorVisible()) return;
  const document::LabelDocument& doc = g.document();
  const document::LayerEntry* current = editor::entryAt(doc, doc.currentObject);
  const QRect canvas = window_.canvas()->rect();
  if (!current) {
    popUpMenu(canvas.center().x(), canvas.center().y(), false);
    return;
  }
  editor::PointList corners;
  for (const auto& corner : current->object.points) corners.push_back({float(corner.x), float(corner.y)});
  editor::documentPointsToScreen(corners, g.view());
  const auto pixel = [](double units, render::CanvasConversion code) {
    return render::convertCanvasUnits(editor::clampMousePosition(std::llround(units)), code);
  };
  const QPoint middle(pixel((corners[0].x + corners[1].x) / 2.0, render::CanvasConversion::LogicalToPixelsX),
                      pixel((corners[0].y + corners[1].y) / 2.0, render::CanvasConversion::LogicalToPixelsY));
  // An object scrolled out of sight has its menu at the canvas's edge.
  const QPoint at(std::clamp(middle.x(), 0, canvas.right()), std::clamp(middle.y(), 0, canvas.bottom()));
  popUpMenu(at.x(), at.y(), true);
}

void CanvasButtonEvents::popUpMenu(int x, int y, bool onCurrentObject) {
  CanvasGestures& g = canvas_.gestures();
  const document::LabelDocument& doc = g.document();
  MenuSituation situation;
  situation.clipboardHasObjects = clipboardHasObjects(window_.designer().editor());
  situation.onCurrentObject = onCurrentObject;
  const MenuPlan plan = planContextMenu(doc, g.editing(), situation);
  if (!plan.menu) return;
  QMenu* menu = popupMenu(window_.widget(), plan.menu);
  if (!menu) return;
  applyMenuPlan(*menu, plan);
  if (QString(plan.menu) == u("文字2")) syncTextMenuChecks(window_);
  if (!plan.restoreItems.empty() || !plan.restoreSeparatorsAfter.empty())
    connect(
        menu, &QMenu::aboutToHide, menu, [menu, plan] { restoreMenuPlan(*menu, plan); },
        Qt::SingleShotConnection);
  platform::popUpMenuOf(*window_.canvas(), *menu, window_.canvas()->mapToGlobal(QPoint(x, y)));
}

void CanvasButtonEvents::handleCanvasDoubleClick(int x, int y, int /*keyState*/) {
  CanvasGestures& g = canvas_.gestures();
  render::EditingState& e = g.editing();
  const document::LabelDocument& doc = g.document();
  if (doc.currentObject != 0 && e.selectedGuide == 0) {
    const editor::HandleQuery q{doc, g.view(), g.markedBox()};
    e.hoverHandle = editor::findHandleAt(q, x, y, e.grabbedLineEnd);
  }
  // An open polygon or curve is the drawing gesture's to finish.
  if (e.drawingActive != 0) return;
  const DoubleClickChoice choice = chooseDoubleClickEditor(doc, e.hoverHandle, e.selectionMemberPressed);
  if (choice.editor == DoubleClickEditor::InPlaceText)
    openInPlaceEditor();
  else if (choice.editor == DoubleClickEditor::Window && unconnectedSourceCurrent(doc))
    // A source never connected has no kind of its own yet: the kind the
    // page shows decides, as its ↑连接设置↓ button does.
    clickSourceSettingsButton();
  else if (choice.editor == DoubleClickEditor::Window && choice.command)
    commands().run(*choice.command, choice.argument);
  else if (doc.currentObject == 0 && doc.selection.empty() && e.selectedGuide == 0)
    // A double click on the bare label page edits the label itself.
    commands().runIfRegistered(Command::openLabelPropertiesWindow);
}

bool CanvasButtonEvents::unconnectedSourceCurrent(const document::LabelDocument& doc) const {
  if (doc.currentObject < 1 || doc.currentObject > int(doc.objectList.size())) return false;
  const document::LabelObject& o = doc.objectList[size_t(doc.currentObject - 1)].object;
  return o.objectType() == document::ObjectType::DataSource && o.dataSource().fieldNames.empty();
}

void CanvasButtonEvents::clickSourceSettingsButton() {
  if (auto* button = platform::findControl<QAbstractButton>(window_.widget(), editor::panel::数据源设置按钮2))
    button->click();
}

void CanvasButtonEvents::openInPlaceEditor() {
  editor::CanvasEditor& editing = window_.designer().editor();
  editor::InPlaceEditor* box = editing.textEditor();
  const document::LabelDocument& doc = canvas_.gestures().document();
  if (!box) return;
  const document::LabelObject& o = doc.objectList[size_t(doc.currentObject - 1)].object;
  render::EditingState& e = canvas_.gestures().editing();
  e.suppressEditorResize = 1;
  editor::ObjectPropertyEditor& panel = window_.designer().properties();
  panel.placeTextEditor(o.points[0].x, o.points[0].y, o.points[1].x, o.points[1].y, true);
  canvas_.redrawCanvas();
  box->showEditor();
  panel.loadTextEditor();
  box->focusEditor();
  box->moveCaretToEnd();
  e.suppressEditorResize = 0;
}

bool CanvasButtonEvents::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window_.canvas() && type == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    popUpMenuFromKeyboard();
    return true;
  }
  if (watched == window_.canvas() && type == QEvent::KeyPress && isMenuKey(*static_cast<QKeyEvent*>(event))) {
    popUpMenuFromKeyboard();
    return true;
  }
  if (watched != window_.canvas() ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
    return QObject::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  const int x = editor::clampMousePosition(p.x()), y = editor::clampMousePosition(p.y());
  const int keys = keyStateOf(mouse->modifiers());
  // A right press in the open in-place editor, which the editor passes on,
  // is the editor's: it shows the text menu itself.
  auto* editor = window_.control<QTextEdit>(main_window::文字编辑框);
  const bool inEditor = editor && editor->isVisible() && editor->geometry().contains(p);
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton && !inEditor)
    handleCanvasRightPress(x, y, keys);
  else if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
    handleCanvasDoubleClick(x, y, keys);
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app

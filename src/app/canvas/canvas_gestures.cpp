/*
 * Installs itself as an event filter on the visible canvas and on both rulers, and turns the Qt
 * mouse and key events into calls of the handle... methods, in canvas pixels with KeyState bits.
 * Those handlers and the menu commands pass context() to the selection operations, which can call
 * back here for drawing, the cursor and the panel. The gesture state is read through editing() and
 * belongs to the canvas editor. Drawing lands on off-screen surfaces, so it has to be followed by
 * showSurface to be seen.
 */
#include "app/canvas/canvas_gestures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <array>

#include "app/canvas/canvas_cursors.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/editing/editor_commands.h"
#include "app/editing/object_commands.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/frame/room_commands.h"
#include "app/settings/editor_settings.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/properties/object_property_editor.h"
#include "editor/selection/nudging.h"
#include "editor/selection/selection_commands.h"
#include "platform/numbers.h"
#include "render/canvas/cursor_codes.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

using render::kGuideTool;
using render::kPointerMode;

}  // namespace

// The bits add up: Ctrl with Shift gives kCtrlHeld | kShiftHeld. Modifiers other than these three
// are dropped.
int keyStateOf(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ControlModifier) state |= render::kCtrlHeld;
  if (modifiers & Qt::ShiftModifier) state |= render::kShiftHeld;
  if (modifiers & Qt::AltModifier) state |= render::kAltHeld;
  return state;
}

// The canvas is the QObject parent, so this object is deleted with it. DesignCanvas puts its own
// filter on the same widget before it makes this object; Qt runs the latest filter first, so the
// gestures see a mouse move before the ruler marks follow it.
CanvasGestures::CanvasGestures(CanvasHost& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  visible_ = window.control<CanvasWidget>(main_window::主画板组件);
  rulers_[0] = window.control(main_window::横尺子画板);
  rulers_[1] = window.control(main_window::纵尺子画板);
  if (visible_) visible_->installEventFilter(this);
  for (QObject* ruler : rulers_)
    if (ruler) ruler->installEventFilter(this);
  installSelectionCommands();
}

CanvasGestures::~CanvasGestures() = default;

document::LabelDocument& CanvasGestures::document() { return window_.designer().document(); }

// Hands over this object as the selection's views, so an operation given the context can draw
// marks or change the panel through the overrides below.
editor::SelectionContext CanvasGestures::context() {
  return {document(), editing(), *this, window_.documentViews()};
}

void CanvasGestures::installSelectionCommands() {
  // The Edit menu's entries run on the program's canvas, whichever window shows it.
  QPointer<CanvasGestures> self(this);
  const RoomCommands<Room::canvas> room;
  room.add(Command::selectAllCommand, [self] {
    if (self) self->selectAllCommand();
  });
  room.add(Command::invertSelectionCommand, [self] {
    if (self) self->invertSelectionCommand();
  });
  room.add(Command::selectByKind, [self](int kind) {
    if (self) self->selectByKindCommand(kind);
  });
  // Selecting needs objects on the label.
  Designer& designer = window_.designer();
  // The condition reads the object list each time it is asked, so the three entries follow objects
  // being added and removed.
  room.setActsNow({Command::selectAllCommand, Command::invertSelectionCommand, Command::selectByKind},
                  [&designer] { return !designer.document().objectList.empty(); });
}

// A selection is no edit of the label: it takes no undo step and leaves the
// label unmodified, as a click selection does, so that closing or opening
// another label does not ask to save a label nobody changed.
void CanvasGestures::afterMenuSelection() {
  pointerToolAfterCommand(window_.designer());
  window_.documentViews().positionChanged();
  showSelectionInPanel();
}

void CanvasGestures::selectAllCommand() {
  editor::SelectionContext c = context();
  editor::selectAll(c);
  afterMenuSelection();
}

void CanvasGestures::invertSelectionCommand() {
  editor::SelectionContext c = context();
  editor::invertSelection(c);
  afterMenuSelection();
}

// Does not go through afterMenuSelection: the readouts depend on the kind, and
// showSelectionInPanel is not called from here.
void CanvasGestures::selectByKindCommand(int kind) {
  editor::SelectionContext c = context();
  editor::selectByKind(c, kind);
  pointerToolAfterCommand(window_.designer());
  // The hidden and the locked objects (kinds beyond the object types) keep
  // the readouts as they were.
  if (kind >= 1 && kind <= 14) window_.documentViews().positionChanged();
}

// --- the views -------------------------------------------------------------

editor::ViewTransform CanvasGestures::view() const {
  // Zoom and offset are read at each call; a transform kept across a zoom or a scroll describes
  // the old view.
  const render::MmPoint offset = canvas_.view().viewOffset();
  return {window_.designer().document().zoomFactor, offset.x, offset.y};
}

void CanvasGestures::drawSelectionMarks(int index) {
  canvas_.editor().drawSelectionMarks(index);
  // The widget paints a copy of its surface, so the marks appear only after this.
  if (visible_) visible_->showSurface();
}

void CanvasGestures::drawSelectionMarksOf(const std::vector<int>& indexes) {
  canvas_.editor().drawSelectionMarksOf(indexes);
  if (visible_) visible_->showSurface();
}

std::optional<editor::DragBox> CanvasGestures::markedBox() const {
  // A currentObject of 0 means that there is no object to frame, so the handle box is not
  // consulted.
  if (window_.designer().document().currentObject == 0) return std::nullopt;
  const render::CanvasBox& b = canvas_.editor().handleBox();
  return editor::DragBox{b.x1, b.y1, b.x2, b.y2};
}

void CanvasGestures::setCanvasCursor(int code) {
  // Has to outlive the call: it remembers that the guide cursor is already set, so that each
  // further move over the guide leaves it alone.
  static GuideCursorState guideCursor;
  if (visible_) app::setCanvasCursor(*visible_, code, editing().draggedGuide.orientation, guideCursor);
}

void CanvasGestures::showDrawnSize(int type) { window_.designer().editor().showDrawnSize(type); }

// A copy dropped with the right button during a move or resize: the
// clipboard's duplicate operations make it, at the dropped corners.
int CanvasGestures::duplicateSelectedObject(const editor::DragBox& box) {
  using platform::truncToInt;
  return window_.designer().editor().duplicateSelectedObject(
      std::array{truncToInt(box.x1), truncToInt(box.y1), truncToInt(box.x2), truncToInt(box.y2)});
}

int CanvasGestures::duplicateSelection() { return window_.designer().editor().duplicateSelection(); }

// Each tool other than the pointer gets the drawing cursor, the guide tool included.
int CanvasGestures::toolCursor() const {
  return editing().chosenTool == render::kPointerTool ? render::kArrowCursor : render::kDrawingCursor;
}

void CanvasGestures::resetDuplicateOffset() {
  editor::CanvasEditor& e = window_.designer().editor();
  e.duplicateOffsetX = e.duplicateOffsetY = 0;
}

render::CanvasSurface* CanvasGestures::visibleCanvas() { return visible_ ? &visible_->surface() : nullptr; }

// The widget is looked up at each call, and the result is null when the window has none, so
// callers test it.
render::CanvasSurface* CanvasGestures::workCanvas() {
  auto* w = window_.control<CanvasWidget>(main_window::临时画板组件1);
  return w ? &w->surface() : nullptr;
}

render::CanvasSurface* CanvasGestures::backingCanvas() {
  auto* w = window_.control<CanvasWidget>(main_window::临时画板组件2);
  return w ? &w->surface() : nullptr;
}

void CanvasGestures::presentWorkCanvas() {
  if (!visible_) return;
  // The copy goes to the visible surface first and is shown after. Without a work canvas the
  // visible surface is shown as it stands.
  if (render::CanvasSurface* work = workCanvas()) visible_->surface().copyFrom(*work);
  visible_->showSurface();
}

int CanvasGestures::guidePenStyle() const { return editorSettings().guidePen.style; }

// The same state object that DesignCanvas attaches to the designer's editor, so both editors and
// these handlers see one gesture.
render::EditingState& CanvasGestures::editing() const { return canvas_.editor().editing(); }

// --- the handlers ----------------------------------------------------------

editor::GestureContext CanvasGestures::gesture() {
  return {context(), window_.designer().editor(), editor::toolDefaults()};
}

void CanvasGestures::showVisible() {
  if (visible_) visible_->showSurface();
}

// --- events ----------------------------------------------------------------

bool CanvasGestures::rulerEvent(QObject* ruler, QEvent* event) {
  // The cast holds because eventFilter keeps key presses away from here; the other types it lets
  // through are all mouse events.
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Qt reports no button for a move, so moves are exempt from the left-button test.
  if (mouse->button() != Qt::LeftButton && event->type() != QEvent::MouseMove) return false;
  // After a press on a ruler the mouse stays with the ruler: the moves and
  // the release over the canvas are the canvas's.
  const QPoint onCanvas = visible_->mapFromGlobal(mouse->globalPosition().toPoint());
  const bool overCanvas = visible_->rect().contains(onCanvas);
  const int keys = keyStateOf(mouse->modifiers());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // The second ruler is the vertical one, so a press there starts a vertical guide.
      handleRulerPress(ruler == rulers_[1]);
      return false;
    case QEvent::MouseMove:
      // Moves count only while a guide is being dragged; merely passing over a ruler does nothing
      // here.
      if (overCanvas && editing().gestureTool == kGuideTool && editing().drawingActive == 1)
        handleCanvasMouseMove(onCanvas.x(), onCanvas.y(), keys);
      return false;
    case QEvent::MouseButtonRelease:
      // A guide let go over the canvas is finished by the canvas's release handler; a release
      // anywhere else goes to handleRulerRelease.
      if (overCanvas && editing().gestureTool == kGuideTool && editing().drawingActive == 1)
        handleCanvasLeftRelease(onCanvas.x(), onCanvas.y(), keys);
      else
        handleRulerRelease();
      return false;
    default:
      return false;
  }
}

bool CanvasGestures::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  // rulerEvent uses visible_ without a test, so this check has to come before it.
  if (!visible_) return QObject::eventFilter(watched, event);
  if (watched == rulers_[0] || watched == rulers_[1]) {
    if (type != QEvent::KeyPress) rulerEvent(watched, event);
    return QObject::eventFilter(watched, event);
  }
  if (watched != visible_) return QObject::eventFilter(watched, event);
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    static const std::pair<int, int> kArrows[] = {{Qt::Key_Left, editor::kKeyLeft},
                                                  {Qt::Key_Up, editor::kKeyUp},
                                                  {Qt::Key_Right, editor::kKeyRight},
                                                  {Qt::Key_Down, editor::kKeyDown}};
    for (const auto& [qt, code] : kArrows)
      if (key->key() == qt) {
        // Only Shift reaches the arrow handler; Ctrl and Alt are dropped.
        const int shift = key->modifiers() & Qt::ShiftModifier ? render::kShiftHeld : 0;
        // A held key acts once.
        if (!key->isAutoRepeat()) handleArrowKey(code, shift);
        // The key is consumed even for an auto-repeat and whatever handleArrowKey answers, so
        // neither the widget nor a filter installed earlier sees it.
        return true;
      }
    return QObject::eventFilter(watched, event);
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  // While a button is held Qt keeps sending moves to this widget from outside it, so raw positions
  // can be negative or larger than the canvas.
  const int x = editor::clampMousePosition(p.x()), y = editor::clampMousePosition(p.y());
  const int keys = keyStateOf(mouse->modifiers());
  // Moves arrive without a pressed button too, because DesignCanvas turns mouse tracking on; the
  // handler has to tell hovering from dragging.
  if (type == QEvent::MouseMove) {
    handleCanvasMouseMove(x, y, keys);
  } else if (type == QEvent::MouseButtonDblClick) {
    // The press of a double click came before it: it never runs twice.
    if (mouse->button() == Qt::LeftButton) handleCanvasDoubleClick(x, y, keys);
  } else if (mouse->button() == Qt::LeftButton) {
    // Qt sends press, release, double click, release. So the release handler also runs after a
    // double click, with no press handler call in between.
    if (type == QEvent::MouseButtonPress)
      handleCanvasLeftPress(x, y, keys);
    else
      handleCanvasLeftRelease(x, y, keys);
  } else if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonRelease) {
    handleCanvasRightRelease(x, y, keys);
  }
  // The base class returns false, so mouse events go on to DesignCanvas's filter and to the
  // widget.
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app

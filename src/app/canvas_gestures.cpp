/*
 * Turns mouse and arrow key events on the canvas and its two rulers into selections, rubber bands,
 * guide line drags and nudges. Press, move and release share the EditingState of the canvas
 * editor: the press settles the gesture's mode and tool, moves draw feedback or set the cursor,
 * and the release applies the result, clears the flags and may take a snapshot. A drag from a
 * ruler joins the same path once the mouse is over the canvas. The selection work is done by
 * editor functions, each given a context built for that call. The constructor also installs the
 * selection hooks.
 */
#include "app/canvas_gestures.h"

#include <cmath>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>

#include "app/canvas_widget.h"
#include "app/command_registry.h"
#include "app/design_canvas.h"
#include "app/editor_commands.h"
#include "app/editor_settings.h"
#include "app/label_history.h"
#include "app/main_window.h"
#include "editor/canvas_editor.h"
#include "editor/click_selection.h"
#include "editor/guide_lines.h"
#include "editor/handle_finding.h"
#include "editor/nudging.h"
#include "editor/selection_commands.h"
#include "platform/text.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using render::kDrawingMode;
using render::kGuideTool;
using render::kPointerMode;

constexpr int kLabelPage = 1;
// These cursor codes, and the plain numbers 9 to 12 for the resize cursors, have meaning only
// through cursorShapeOf; hoverCursorOf must hand out codes that it knows.
constexpr int kArrowCursor = 1;
constexpr int kMoveCursor = 8;
constexpr int kGuideCursor = 17;
constexpr int kDrawingCross = 15;
// Beyond this a position comes from a pointer far outside the canvas.
constexpr int kLargestMousePosition = 65000;

bool differs(float a, float b) { return std::fabs(a - b) > 1e-7; }

// Opposite handles share a cursor because they pull along the same line. Any other handle, such as
// the centre or a line's body, gets the move cursor.
int hoverCursorOf(int handle) {
  switch (handle) {
    case render::kTopLeftHandle:
    case render::kBottomRightHandle:
      return 11;
    case render::kTopHandle:
    case render::kBottomHandle:
      return 10;
    case render::kTopRightHandle:
    case render::kBottomLeftHandle:
      return 9;
    case render::kLeftHandle:
    case render::kRightHandle:
      return 12;
    default:
      return kMoveCursor;
  }
}

Qt::CursorShape cursorShapeOf(int code, bool verticalGuide) {
  switch (code) {
    case kMoveCursor:
      return Qt::SizeAllCursor;
    case 9:
      return Qt::SizeBDiagCursor;
    case 10:
      return Qt::SizeVerCursor;
    case 11:
      return Qt::SizeFDiagCursor;
    case 12:
      return Qt::SizeHorCursor;
    case kDrawingCross:
      return Qt::CrossCursor;
    case kGuideCursor:
      // A vertical guide is moved sideways, hence the cursor with left and right arrows; a
      // horizontal one gets up and down.
      return verticalGuide ? Qt::SplitHCursor : Qt::SplitVCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

// The flags add up, so Ctrl with Shift gives both bits. A caller that wants one key alone must
// compare the whole state, not test a bit.
int keyStateOf(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ControlModifier) state |= render::kCtrlHeld;
  if (modifiers & Qt::ShiftModifier) state |= render::kShiftHeld;
  if (modifiers & Qt::AltModifier) state |= render::kAltHeld;
  return state;
}

CanvasGestures::CanvasGestures(MainWindow& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  visible_ = window.control<CanvasWidget>(u("主画板组件"));
  // The order counts: rulerEvent takes the ruler at index 1 for the vertical one.
  rulers_[0] = window.control(u("横尺子画板"));
  rulers_[1] = window.control(u("纵尺子画板"));
  if (visible_) visible_->installEventFilter(this);
  for (QObject* ruler : rulers_)
    if (ruler) ruler->installEventFilter(this);
  installSelectionCommands();
}

CanvasGestures::~CanvasGestures() = default;

render::EditingState& CanvasGestures::editing() { return canvas_.editor().editing(); }
document::LabelDocument& CanvasGestures::document() { return document::labelDocument(); }

void CanvasGestures::installSelectionCommands() {
  // The Edit menu's entries run on the program's canvas, whichever window shows it.
  EditorHooks hooks = editorHooks();
  // The hooks can outlive this object. The QPointer then turns null and each command that needs
  // the object does nothing.
  QPointer<CanvasGestures> self(this);
  // Wraps an operation into a hook without arguments. The context is built when the command runs,
  // not when it is installed, so it reflects the document at that moment.
  const auto run = [self](auto op) {
    return [self, op]() -> int {
      if (!self) return 0;
      editor::SelectionContext c = self->context();
      return op(c);
    };
  };
  hooks.selectAll = run([](editor::SelectionContext& c) { return editor::selectAll(c); });
  hooks.invertSelection = run([](editor::SelectionContext& c) { return editor::invertSelection(c); });
  // Written out because it takes an argument, which run's wrapper has no place for.
  hooks.selectByKind = [self](int kind) {
    if (!self) return 0;
    editor::SelectionContext c = self->context();
    return editor::selectByKind(c, kind);
  };
  hooks.resetToolToPointer = [self] {
    if (!self) return;
    render::EditingState& e = self->editing();
    // Only the drawing mode falls back to the pointer; another mode, such as choosing an area's
    // centre, stays. The chosen tool is reset in either case.
    if (e.toolMode == render::kDrawingMode) e.toolMode = kPointerMode;
    e.chosenTool = render::kPointerTool;
  };
  hooks.showPositionReadout = [] { commands().run(u("showPositionReadout")); };
  hooks.showSelectionInPanel = [self] {
    if (self) self->showSelectionInPanel();
  };
  installEditorHooks(hooks);
}

// --- the views -------------------------------------------------------------

editor::ViewTransform CanvasGestures::view() const {
  // Read afresh on each call, so hit tests after a zoom or a scroll use the current position.
  const render::MmPoint offset = canvas_.view().viewOffset();
  return {document::labelDocument().zoomFactor, offset.x, offset.y};
}

void CanvasGestures::redrawCanvas() { canvas_.redrawCanvas(); }

void CanvasGestures::drawSelectionMarks(int index) {
  canvas_.editor().drawSelectionMarks(index);
  if (visible_) visible_->showSurface();
}

std::optional<editor::DragBox> CanvasGestures::markedBox() const {
  // Without a current object the handle search gets no box at all, rather than whatever the editor
  // last held.
  if (document::labelDocument().currentObject == 0) return std::nullopt;
  const render::CanvasBox& b = canvas_.editor().handleBox();
  return editor::DragBox{b.x1, b.y1, b.x2, b.y2};
}

bool CanvasGestures::textEditorVisible() const { return window_.inPlaceEditorVisible(); }

void CanvasGestures::hideTextEditor() {
  if (auto* editor = window_.control<QTextEdit>(u("文字编辑框"))) editor->hide();
}

void CanvasGestures::selectObjectComboItem(const std::string& gbkText) {
  auto* combo = window_.control<QComboBox>(u("图层组合框"));
  if (!combo) return;
  const int item = combo->findText(platform::toQString(gbkText), Qt::MatchExactly);
  // Without an exact match the combo box keeps its item.
  if (item >= 0) combo->setCurrentIndex(item);
}

void CanvasGestures::selectLabelPageItem() {
  auto* combo = window_.control<QComboBox>(u("图层组合框"));
  // Relies on the label's own entry being the last item of the box; whoever fills the box must
  // keep it there.
  if (combo && combo->count() > 0) combo->setCurrentIndex(combo->count() - 1);
}

bool CanvasGestures::labelPageShown() const {
  auto* pages = window_.control<QTabWidget>(u("选择夹2"));
  // A window without these tabs counts as showing the label page, so callers do not try to switch
  // to it.
  return !pages || pages->currentIndex() == kLabelPage;
}

void CanvasGestures::showLabelPage() {
  if (auto* pages = window_.control<QTabWidget>(u("选择夹2"))) pages->setCurrentIndex(kLabelPage);
  editor::canvasEditor().fillPropertyPanel(0);
  if (QWidget* size = window_.control(u("属性_总底"))) size->setVisible(true);
}

void CanvasGestures::setCanvasCursor(int code) {
  // The guide cursor depends on draggedGuide, so that must be filled before the cursor is asked
  // for, as pointerPress and hover do.
  if (visible_) visible_->setCursor(cursorShapeOf(code, editing().draggedGuide.orientation == 1));
}

void CanvasGestures::showPositionReadout() { commands().run(u("showPositionReadout")); }

render::CanvasSurface* CanvasGestures::visibleCanvas() { return visible_ ? &visible_->surface() : nullptr; }

render::CanvasSurface* CanvasGestures::workCanvas() {
  auto* w = window_.control<CanvasWidget>(u("临时画板组件1"));
  return w ? &w->surface() : nullptr;
}

render::CanvasSurface* CanvasGestures::backingCanvas() {
  auto* w = window_.control<CanvasWidget>(u("临时画板组件2"));
  return w ? &w->surface() : nullptr;
}

void CanvasGestures::presentWorkCanvas() {
  if (!visible_) return;
  // Without a work canvas, the visible surface is shown with what it already holds.
  if (render::CanvasSurface* work = workCanvas()) visible_->surface().copyFrom(*work);
  visible_->showSurface();
}

int CanvasGestures::guidePenStyle() const { return editorSettings().guidePen.style; }

void CanvasGestures::showSelectionInPanel() {
  document::LabelDocument& doc = document();
  const document::LayerEntry* entry = editor::entryAt(doc, doc.currentObject);
  // Several selected objects are treated like none: the panel turns to the label. Only a single
  // current object gets its own properties.
  if (!entry || !doc.selection.empty()) {
    if (!labelPageShown()) showLabelPage();
    selectLabelPageItem();
    return;
  }
  // The next press may keep this tool: pressing on a handle of the object goes on with the
  // object's type and not with the tool chosen in the toolbox.
  editing().gestureTool = entry->object.objectType;
  editor::canvasEditor().fillPropertyPanel(entry->object.objectType);
}

void CanvasGestures::takeSnapshot() { takeFrameSnapshot(); }

// --- the handlers ----------------------------------------------------------

void CanvasGestures::handleCanvasLeftPress(int x, int y, int keyState) {
  // The press decides what kind of gesture follows. Without an open document, or at the canvas's
  // very border, it leaves the state untouched.
  render::EditingState& e = editing();
  if (!visible_ || x == 0 || y == 0 || x == visible_->width() || y == visible_->height() ||
      document().documentOpen == 0)
    return;
  e.pressPoint = {float(x), float(y)};
  if (e.toolMode == render::kAreaCentreMode) {
    e.buttonDown = 1;
    return;
  }
  const bool onHandle = e.toolMode == kPointerMode && render::isResizeHandle(e.hoverHandle);
  // A press on a resize handle, the centre, a line's body or a selected member works on what is
  // there, so the tool and mode of the gesture are left alone. Elsewhere both come from the
  // toolbox.
  const bool keepTool = onHandle || e.selectionMemberPressed != 0 ||
                        (e.toolMode == kPointerMode &&
                         (e.hoverHandle == render::kCentreHandle || e.hoverHandle == render::kLineBody));
  if (!keepTool) {
    e.gestureTool = e.chosenTool;
    e.gestureMode = e.toolMode;
  }
  e.refocusEditorOnRelease = 0;
  // A drawing tool pressed on no handle draws, even if the mode still says pointer.
  if (e.gestureMode == kPointerMode && e.gestureTool != render::kPointerTool && e.hoverHandle == 0)
    e.gestureMode = kDrawingMode;
  if (e.gestureMode == kDrawingMode) {
    e.drawingActive = 1;
    // Drawing and a selected guide exclude each other; the redraw shows the guide without its
    // selection.
    if (e.selectedGuide != 0) {
      e.selectedGuide = 0;
      redrawCanvas();
    }
    return;
  }
  if (e.gestureMode == kPointerMode) pointerPress(x, y, keyState);
}

void CanvasGestures::pointerPress(int x, int y, int keyState) {
  // The order sets the precedence: a guide line wins over a resize handle, and a handle over the
  // objects under the mouse. Only a press that hits none of them starts a rubber band.
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  if (!doc.guideLines.empty()) {
    // The result counts from 1 and 0 means no guide, so guide 3 is guideLines[2].
    e.selectedGuide = editor::findGuideLineAt(doc, view(), x, y);
    if (e.selectedGuide != 0) {
      e.draggedGuide = doc.guideLines[size_t(e.selectedGuide - 1)];
      // Both flags are needed: the mouse move handler drops a move that has no button held.
      e.moveActive = 1;
      e.buttonDown = 1;
      editor::clearSelection(c);
      setCanvasCursor(kGuideCursor);
      selectLabelPageItem();
      return;
    }
    setCanvasCursor(kArrowCursor);
    // Takes the selection off a guide that was selected until this press; with objects selected,
    // the code below deals with the display.
    if (doc.currentObject == 0 && doc.selection.empty()) redrawCanvas();
  }
  e.buttonDown = 1;
  // The handle is the one found by the last mouse move; the press does not search for it again.
  if (render::isResizeHandle(e.hoverHandle) && !doc.objectList.empty()) {
    // Resizing belongs to the editing of objects; the press only records it.
    e.resizeActive = 1;
    return;
  }
  // Must be noted before selectAtPoint, which can change the current object. The release compares
  // the two to see whether the panel needs refreshing.
  e.currentObjectAtPress = doc.currentObject;
  if (e.selectedGuide == 0) {
    const int r = editor::selectAtPoint(c, x, y, keyState);
    if (r == 0 && e.rubberBandActive == 0 && e.gestureTool == render::kPointerTool) {
      if (labelPageShown())
        for (const char* box : {"状左边框", "状顶边框"})
          if (auto* edit = window_.control<QLineEdit>(u(box))) edit->setText(u("0.00 mm"));
      e.rubberBandActive = 1;
      // Forgets the box of the previous band, so that the first feedback does not start from it.
      band_ = {};
    }
  }
}

void CanvasGestures::handleCanvasMouseMove(int x, int y, int /*keyState*/) {
  render::EditingState& e = editing();
  if (x > kLargestMousePosition) x = 0;
  if (y > kLargestMousePosition) y = 0;
  // Recorded before any check, so the position is up to date even without a document.
  e.mousePoint = {float(x), float(y)};
  if (document().documentOpen == 0) return;
  // A mouse still at the press point changes nothing; moving along one axis is enough to go on.
  if (!differs(e.mousePoint.x, e.pressPoint.x) && !differs(e.mousePoint.y, e.pressPoint.y)) return;
  editor::SelectionContext c = context();
  if (e.gestureMode == kDrawingMode) {
    if (e.drawingActive == 0 || e.gestureTool != kGuideTool) return;
    // Runs once for each guide drag: the first move clears the flag, and later ones only draw the
    // line.
    if (e.guideDragStarting == 1) {
      redrawCanvas();
      e.guideDragStarting = 0;
      setCanvasCursor(kGuideCursor);
    }
    editor::drawGuideFeedback(c, e.mousePoint, guideBox_);
    return;
  }
  if (e.gestureMode != kPointerMode) return;
  if (e.resizeActive == 1) return;
  if (e.rubberBandActive != 0) {
    editor::drawRubberBand(c, band_, e.pressPoint, e.mousePoint);
    if (visible_) visible_->showSurface();
    return;
  }
  // A move flag without a held button is left over from a release that never arrived. Dropping it
  // lets the pointer hover again.
  if (e.moveActive != 0 && e.buttonDown == 0) e.moveActive = 0;
  if (e.moveActive != 0) {
    if (e.selectedGuide != 0) editor::drawGuideFeedback(c, e.mousePoint, guideBox_);
    return;
  }
  hover(x, y);
}

void CanvasGestures::hover(int x, int y) {
  // There are two cases: with a current object or a selection the handles are searched, and with
  // neither the guide lines are. A selected guide rules out the first.
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  if ((doc.currentObject != 0 && e.selectedGuide == 0) ||
      (!doc.selection.empty() && e.selectedGuide == 0 && e.resizeActive == 0 && e.moveActive == 0)) {
    const editor::HandleQuery q{doc, view(), markedBox()};
    e.hoverHandle = editor::findHandleAt(q, x, y, e.grabbedLineEnd);
    const document::LayerEntry* entry = editor::entryAt(doc, doc.currentObject);
    if (e.hoverHandle > 0) {
      // The handle has been recorded by now; for a hidden or locked object, or while drawing, only
      // the cursor stays unchanged.
      if ((entry && (entry->hidden == 1 || entry->locked == 1)) || e.toolMode == kDrawingMode) return;
      const int cursor = hoverCursorOf(e.hoverHandle);
      // The cursor is set only when it changes. A hoverCursor of 0 means the tool's own cursor is
      // showing, so leaving a handle restores it once.
      if (cursor != e.hoverCursor) {
        e.hoverCursor = cursor;
        setCanvasCursor(cursor);
      }
    } else if (e.hoverCursor != 0) {
      setCanvasCursor(e.chosenTool == render::kPointerTool ? kArrowCursor : kDrawingCross);
      e.hoverCursor = 0;
    }
    return;
  }
  if (!doc.guideLines.empty() && doc.currentObject == 0 && doc.selection.empty()) {
    const int g = editor::findGuideLineAt(doc, view(), x, y);
    if (g == 0) {
      setCanvasCursor(e.chosenTool == render::kPointerTool ? kArrowCursor : kDrawingCross);
    } else {
      // Filled here just for the cursor, which needs the guide's orientation.
      e.draggedGuide = doc.guideLines[size_t(g - 1)];
      setCanvasCursor(kGuideCursor);
    }
  }
}

void CanvasGestures::handleCanvasLeftRelease(int x, int y, int /*keyState*/) {
  // The early returns end special gestures before the usual work, and two of them use up a
  // one-time flag so that the next release is normal again.
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  if (e.toolMode == render::kAreaCentreMode) {
    e.buttonDown = 0;
    return;
  }
  if (e.refocusEditorOnRelease == 1) {
    if (auto* editor = window_.control<QTextEdit>(u("文字编辑框"))) editor->setFocus();
    e.refocusEditorOnRelease = 0;
    return;
  }
  if (e.selectionMemberPressed == 1 || e.hoverHandle == render::kInsideObject) e.selectionMemberPressed = 0;
  if (e.duplicateDrop != 0 || doc.documentOpen == 0) {
    e.duplicateDrop = 0;
    return;
  }
  // Cleared so that the next press does not act on an old handle before a mouse move has found a
  // new one.
  e.hoverHandle = 0;
  bool changed = false;
  if (e.gestureMode == kDrawingMode) {
    e.gestureMode = kPointerMode;
    if (e.gestureTool == kGuideTool && e.drawingActive == 1) {
      // The guide comes from guideBox_, the box the last feedback was drawn in, and not from the
      // release position. Clearing the selection leaves no object current beside it.
      editor::createGuideFromDragBox(c, guideBox_);
      doc.currentObject = 0;
      doc.selection.clear();
      redrawCanvas();
    }
    e.drawingActive = 0;
    changed = true;
  } else if (e.gestureMode == kPointerMode) {
    pointerRelease(x, y, changed);
  }
  setCanvasCursor(e.chosenTool == render::kPointerTool ? kArrowCursor : kDrawingCross);
  // Read after pointerRelease on purpose, as that can move the press point. It asks for movement
  // along both axes; a guide moved along one axis is reported through changed instead.
  const bool both = differs(e.pressPoint.x, float(x)) && differs(e.pressPoint.y, float(y));
  if (e.openingLabelFile == 0 &&
      (e.editorTextCommitted == 1 || (!textEditorVisible() && (changed || both)))) {
    // skipNextSnapshot holds back one snapshot and is then used up. It is cleared only where a
    // snapshot was due, so a release that changed nothing does not spend it.
    if (e.skipNextSnapshot != 1) takeSnapshot();
    e.skipNextSnapshot = 0;
    e.editorTextCommitted = 0;
  }
  showPositionReadout();
}

void CanvasGestures::pointerRelease(int x, int y, bool& changed) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  // A guide needs movement along either axis, a band along both. From (100, 50) to (140, 50) a
  // guide is moved, but a band has no height and selects nothing.
  const bool differsAtAll = differs(e.pressPoint.x, float(x)) || differs(e.pressPoint.y, float(y));
  const bool differsInBoth = differs(e.pressPoint.x, float(x)) && differs(e.pressPoint.y, float(y));
  if (e.rubberBandActive == 1) {
    if (differsInBoth) {
      // When the band catches nothing, the press point is set to the release point. The caller
      // then sees no movement and takes no snapshot for it.
      if (editor::selectInRubberBand(c, band_) == 0) e.pressPoint = {float(x), float(y)};
    } else if (visible_) {
      // A band that never grew is taken away without selecting.
      band_ = {};
    }
    if (visible_) visible_->showSurface();
  }
  // Kept in a local because the flag is cleared below, before the panel is decided on.
  const bool moved = e.moveActive == 1;
  if (moved && differsAtAll && e.selectedGuide != 0) {
    editor::applyGuideMove(c, x, y);
    changed = true;
  }
  e.rubberBandActive = e.moveActive = e.resizeActive = e.buttonDown = 0;
  // A move that ends with the same current object leaves the panel as it is; every other release
  // refreshes it.
  if (!(moved && doc.currentObject == e.currentObjectAtPress)) showSelectionInPanel();
  if (textEditorVisible()) {
    if (auto* editor = window_.control<QTextEdit>(u("文字编辑框"))) editor->setFocus();
  } else {
    window_.focusCanvas();
  }
}

void CanvasGestures::handleRulerPress(bool vertical) {
  editor::SelectionContext c = context();
  editor::beginGuideDrag(c, vertical);
}

void CanvasGestures::handleRulerRelease() {
  // Reached when the mouse is let go off the canvas or no guide is being drawn, so the drag leaves
  // no guide behind.
  editor::SelectionContext c = context();
  editor::cancelGuideDrag(c);
}

bool CanvasGestures::handleArrowKey(int key, int keyState) {
  editor::SelectionContext c = context();
  // True means that the key was used. An ignored guide counts as used too, but takes no snapshot
  // since nothing moved.
  switch (editor::nudgeSelection(c, key, keyState, editorSettings().nudgeStep)) {
    case editor::NudgeResult::MovedObjects:
      takeSnapshot();
      showPositionReadout();
      return true;
    case editor::NudgeResult::MovedGuide:
      // A guide belongs to the label like an object: the move is a change.
      document().documentModified = 1;
      takeSnapshot();
      return true;
    case editor::NudgeResult::GuideIgnored:
      return true;
    case editor::NudgeResult::Refused:
      return false;
  }
  return false;
}

// --- events ----------------------------------------------------------------

bool CanvasGestures::rulerEvent(QObject* ruler, QEvent* event) {
  // The cast holds because eventFilter passes on only press, move and release. It has also checked
  // visible_, which is used below without a test.
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Qt reports no button for a move, so moves must be let through before the left button is asked
  // for.
  if (mouse->button() != Qt::LeftButton && event->type() != QEvent::MouseMove) return false;
  // After a press on a ruler the mouse stays with the ruler: the moves and
  // the release over the canvas are the canvas's.
  const QPoint onCanvas = visible_->mapFromGlobal(mouse->globalPosition().toPoint());
  const bool overCanvas = visible_->rect().contains(onCanvas);
  const int keys = keyStateOf(mouse->modifiers());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      handleRulerPress(ruler == rulers_[1]);
      return false;
    case QEvent::MouseMove:
      if (overCanvas && editing().gestureTool == kGuideTool && editing().drawingActive == 1)
        handleCanvasMouseMove(onCanvas.x(), onCanvas.y(), keys);
      return false;
    case QEvent::MouseButtonRelease:
      // Over the canvas the release goes the way of any drawing gesture and creates the guide
      // there; anywhere else the drag is cancelled.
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
  // A double click has an event type of its own and is not among these, so it passes through
  // untouched.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  if (!visible_) return QObject::eventFilter(watched, event);
  if (watched == rulers_[0] || watched == rulers_[1]) {
    // The ruler still gets the event itself afterwards, whatever rulerEvent returns.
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
        // Only Shift is passed on; Ctrl and Alt do not change a nudge.
        const int shift = key->modifiers() & Qt::ShiftModifier ? render::kShiftHeld : 0;
        // A held key acts once.
        if (!key->isAutoRepeat()) handleArrowKey(code, shift);
        // Arrow keys stop here even when repeated or refused, so the widget never handles them
        // itself.
        return true;
      }
    return QObject::eventFilter(watched, event);
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  const int x = editor::clampMousePosition(p.x()), y = editor::clampMousePosition(p.y());
  const int keys = keyStateOf(mouse->modifiers());
  if (type == QEvent::MouseMove) {
    handleCanvasMouseMove(x, y, keys);
  } else if (mouse->button() == Qt::LeftButton) {
    if (type == QEvent::MouseButtonPress)
      handleCanvasLeftPress(x, y, keys);
    else
      handleCanvasLeftRelease(x, y, keys);
  }
  // Mouse events go on to the canvas widget after they have been handled here.
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app

// The pointer's side of the canvas: the press, move and release that select,
// move and resize objects and guide lines, the hover cursor over the
// selection's handles, the rulers' guide drag and the arrow keys.
#include <QTextEdit>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/gesture_positions.h"
#include "app/canvas/text_editor_growth.h"
#include "app/editing/arrange_commands.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/settings/editor_settings.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/geometry/handle_finding.h"
#include "editor/gestures/drawing_feedback.h"
#include "editor/gestures/inverted_outlines.h"
#include "editor/gestures/move_apply.h"
#include "editor/gestures/move_feedback.h"
#include "editor/gestures/resize_feedback.h"
#include "editor/properties/object_property_editor.h"
#include "editor/selection/click_selection.h"
#include "editor/selection/guide_lines.h"
#include "editor/selection/nudging.h"
#include "editor/selection/selection_commands.h"
#include "render/canvas/cursor_codes.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

using render::kDrawingMode;
using render::kGuideTool;
using render::kPointerMode;

// Beyond this a position comes from a pointer far outside the canvas.
constexpr int kLargestMousePosition = 65000;

// Opposite handles share a cursor because they resize along the same line. Handles that do not
// resize, such as the centre or a line's body, fall to the move cursor.
int hoverCursorOf(int handle) {
  switch (handle) {
    case render::kTopLeftHandle:
    case render::kBottomRightHandle:
      return render::kSizeNwSeCursor;
    case render::kTopHandle:
    case render::kBottomHandle:
      return render::kSizeNsCursor;
    case render::kTopRightHandle:
    case render::kBottomLeftHandle:
      return render::kSizeNeSwCursor;
    case render::kLeftHandle:
    case render::kRightHandle:
      return render::kSizeWeCursor;
    default:
      return render::kMoveCursor;
  }
}

}  // namespace

// Sorts a left press into a gesture and sets the flags that the move and release handlers read.
// The special modes come first, then the choice between drawing and pointer, then text editing is
// closed, and only then does the press act. A press exactly on the canvas border, or with no
// document open, leaves the state untouched.
void CanvasGestures::handleCanvasLeftPress(int x, int y, int keyState) {
  render::EditingState& e = editing();
  if (!visible_ || x == 0 || y == 0 || x == visible_->width() || y == visible_->height() ||
      document().documentOpen == 0)
    return;
  e.pressPoint = {float(x), float(y)};
  // A new gesture: an Esc of an earlier one must not keep this one out of the history.
  e.skipNextSnapshot = 0;
  // This mode needs only the press point and the button flag: the move handler draws the frame
  // from them and the release centres in it.
  if (e.toolMode == render::kAreaCentreMode) {
    e.buttonDown = 1;
    return;
  }
  // The press decides from the handle under the pointer as a move there
  // would have found it: a press with no move before it (a tablet pen, a
  // touch, a second press where the last release was) grabs the selected
  // object or its handle too.
  if (e.gestureMode == kPointerMode && e.buttonDown == 0 && e.moveActive == 0 && e.resizeActive == 0 &&
      e.rubberBandActive == 0)
    hover(x, y);
  // A resize handle wins over the zoom frame, so this is settled before zoomFrameMode is looked
  // at.
  const bool onHandle = e.toolMode == kPointerMode && render::isResizeHandle(e.hoverHandle);
  if (!onHandle && e.zoomFrameMode == 1) {
    e.buttonDown = 1;
    return;
  }
  // A press on something already grabbed, that is a handle, a line's body or a member of the
  // selection, must not switch tools in the middle of working on it.
  const bool keepTool = onHandle || e.selectionMemberPressed != 0 ||
                        (e.toolMode == kPointerMode &&
                         (e.hoverHandle == render::kCentreHandle || e.hoverHandle == render::kLineBody));
  if (!keepTool) takeToolOver();
  e.refocusEditorOnRelease = 0;
  // With a drawing tool chosen, a press that hits no handle starts a figure although the gesture
  // was still in pointer mode.
  if (e.gestureMode == kPointerMode && e.gestureTool != render::kPointerTool && e.hoverHandle == 0)
    e.gestureMode = kDrawingMode;
  editor::CanvasEditor& canvasEditor = window_.designer().editor();
  // A press with another tool ends paragraph editing, except while a polygon is open, whose
  // further presses only belong to the figure.
  if (e.gestureTool != render::drawTool(document::ObjectType::Paragraph) && e.polygonInProgress != 1 &&
      canvasEditor.attached())
    canvasEditor.finishParagraphEditing();
  // The text is committed before the press can change the selection, while the edited object is
  // still the current one. editorTextCommitted makes the release record an edit even if the mouse
  // did not move.
  if (editorShowsText()) {
    editor::ObjectPropertyEditor(canvasEditor).commitTextEditor();
    e.editorTextCommitted = 1;
  }
  dragRequested_ = false;
  if (e.gestureMode == kDrawingMode) {
    drawingPress(x, y, keyState);
  } else if (e.gestureMode == kPointerMode) {
    if (editorShowsText() && e.hoverHandle == 0) {
      editor::SelectionContext c = context();
      editor::clearSelection(c);
      hideTextEditor();
    }
    pointerPress(x, y, keyState);
    dragRequested_ = e.moveActive == 1 || e.resizeActive == 1 || dragRequested_;
  }
  visible_->showSurface();
}

// Tries the targets in a fixed order: guide line, resize handle, object, and last the empty
// canvas, which starts a rubber band. Each of the early returns leaves exactly the flag set that
// pointerMove and pointerRelease go by.
void CanvasGestures::pointerPress(int x, int y, int keyState) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  if (!doc.guideLines.empty()) {
    // The result counts from 1, with 0 for no guide, so guide 2 is guideLines[1].
    e.selectedGuide = editor::findGuideLineAt(doc, view(), x, y);
    if (e.selectedGuide != 0) {
      e.draggedGuide = doc.guideLines[size_t(e.selectedGuide - 1)];
      // Guides share moveActive with objects; a nonzero selectedGuide is what tells the two moves
      // apart later.
      e.moveActive = 1;
      e.buttonDown = 1;
      editor::clearSelection(c);
      setCanvasCursor(render::kGuideCursor);
      selectLabelPageItem();
      return;
    }
    setCanvasCursor(render::kArrowCursor);
    if (doc.currentObject == 0 && doc.selection.empty()) window_.documentViews().documentChanged();
  }
  e.buttonDown = 1;
  // hoverHandle keeps its value from here on, as pointerMove passes it to the resize feedback.
  if (render::isResizeHandle(e.hoverHandle) && !doc.objectList.empty()) {
    e.resizeActive = 1;
    return;
  }
  // Stored before selectAtPoint can change the current object, so that pointerRelease can tell
  // whether the press chose another one.
  e.currentObjectAtPress = doc.currentObject;
  if (e.selectedGuide == 0) {
    const int r = editor::selectAtPoint(c, x, y, keyState);
    if (r == 0 && e.rubberBandActive == 0 && e.gestureTool == render::kPointerTool) {
      if (labelPageShown()) window_.clearPositionReadouts();
      e.rubberBandActive = 1;
      band_ = {};
      return;
    }
  }
  if (e.hoverHandle == render::kCentreHandle || e.hoverHandle == render::kLineBody ||
      e.hoverHandle == render::kInsideObject || e.selectionMemberPressed != 0) {
    setCanvasCursor(render::kMoveCursor);
    e.moveActive = 1;
    // Set before beginMoveOrResize, so that a drag whose moveActive has gone off again by the
    // release still counts as asked for. The release takes that combination as a refused drag.
    dragRequested_ = true;
    editor::GestureContext g = gesture();
    editor::beginMoveOrResize(g, x, y);
  }
}

void CanvasGestures::handleCanvasMouseMove(int x, int y, int keyState) {
  render::EditingState& e = editing();
  // An oversized position is set to 0, not clamped to the limit: 65535 becomes 0, while 65000
  // itself passes.
  if (x > kLargestMousePosition) x = 0;
  if (y > kLargestMousePosition) y = 0;
  e.mousePoint = {float(x), float(y)};
  editor::GestureContext g = gesture();
  if (e.toolMode == render::kAreaCentreMode) {
    if (e.buttonDown == 1) editor::drawAreaCentreFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
    showVisible();
    return;
  }
  if (document().documentOpen == 0) return;
  const bool framesAtPress = e.gestureTool == render::drawTool(document::ObjectType::Picture) ||
                             e.gestureTool == render::drawTool(document::ObjectType::Barcode) ||
                             e.gestureTool == render::drawTool(document::ObjectType::Code2D);
  // The press point outlives the release, so a pointer resting on that spot does nothing, button
  // down or not. The picture and code tools are let through because they act without any movement.
  if (!differs(e.mousePoint.x, e.pressPoint.x) && !differs(e.mousePoint.y, e.pressPoint.y) && !framesAtPress)
    return;
  if (e.zoomFrameMode == 1 && e.buttonDown == 1) {
    editor::drawZoomFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
    showVisible();
    return;
  }
  if (e.gestureMode == kDrawingMode) {
    drawingMove(x, y, keyState);
  } else if (e.gestureMode == kPointerMode) {
    pointerMove(x, y, keyState);
  }
}

// The running gesture decides, in the order resize, rubber band, move; hover is reached only when
// none is active.
void CanvasGestures::pointerMove(int x, int y, int keyState) {
  render::EditingState& e = editing();
  editor::GestureContext g = gesture();
  if (e.resizeActive == 1) {
    editor::drawResizeFeedback(g, e.hoverHandle, x, y, keyState);
    showVisible();
    return;
  }
  if (e.rubberBandActive != 0) {
    editor::SelectionContext c = context();
    editor::drawRubberBand(c, band_, e.pressPoint, e.mousePoint);
    showVisible();
    return;
  }
  // A move without the button held is left over from an earlier gesture. Dropping it lets this
  // same event go on to hover.
  if (e.moveActive != 0 && e.buttonDown == 0) e.moveActive = 0;
  if (e.moveActive != 0) {
    if (e.selectedGuide != 0) {
      editor::SelectionContext c = context();
      editor::drawGuideFeedback(c, e.mousePoint, guideBox_);
    } else {
      editor::drawMoveFeedback(g, x, y, keyState);
      showVisible();
    }
    return;
  }
  hover(x, y);
}

// Finds what lies under the pointer and records it in hoverHandle, which the next press reads to
// choose its gesture. Changing the cursor is secondary.
void CanvasGestures::hover(int x, int y) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  if ((doc.currentObject != 0 && e.selectedGuide == 0) ||
      (!doc.selection.empty() && e.selectedGuide == 0 && e.resizeActive == 0 && e.moveActive == 0)) {
    const editor::HandleQuery q{doc, view(), markedBox()};
    e.hoverHandle = editor::findHandleAt(q, x, y, e.grabbedLineEnd);
    const document::LayerEntry* entry = editor::entryAt(doc, doc.currentObject);
    if (e.hoverHandle > 0) {
      // For a hidden or locked object, or in drawing mode, only the cursor stays as it is;
      // hoverHandle has already been updated.
      if ((entry && (entry->hidden == 1 || entry->locked == 1)) || e.toolMode == kDrawingMode) return;
      const int cursor = hoverCursorOf(e.hoverHandle);
      // The cursor is set only when it changes. A hoverCursor of 0 means that the tool's own
      // cursor is showing.
      if (cursor != e.hoverCursor) {
        e.hoverCursor = cursor;
        setCanvasCursor(cursor);
      }
    } else if (e.hoverCursor != 0) {
      setCanvasCursor(e.chosenTool == render::kPointerTool ? render::kArrowCursor : render::kDrawingCursor);
      e.hoverCursor = 0;
    }
    return;
  }
  if (!doc.guideLines.empty() && doc.currentObject == 0 && doc.selection.empty()) {
    const int g = editor::findGuideLineAt(doc, view(), x, y);
    if (g == 0) {
      setCanvasCursor(e.chosenTool == render::kPointerTool ? render::kArrowCursor : render::kDrawingCursor);
    } else {
      e.draggedGuide = doc.guideLines[size_t(g - 1)];
      setCanvasCursor(render::kGuideCursor);
    }
  }
}

// Ends whichever gesture the press began. The special modes return early and take no undo step; an
// ordinary gesture is applied first and then judged on whether it changed the label.
void CanvasGestures::handleCanvasLeftRelease(int x, int y, int keyState) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::GestureContext g = gesture();
  if (e.toolMode == render::kAreaCentreMode) {
    editor::eraseRubberFrames(g);
    centreInDraggedArea(window_.designer());
    setCanvasCursor(render::kArrowCursor);
    e.toolMode = kPointerMode;
    e.buttonDown = 0;
    window_.documentViews().positionChanged();
    showVisible();
    return;
  }
  if (e.zoomFrameMode == 1) {
    e.zoomFrameMode = 0;
    e.buttonDown = 0;
    editor::eraseRubberFrames(g);
    // The second corner is the last recorded mouse position, not this release's x and y. The mode
    // was switched off above, so one activation gives one zoom.
    canvas_.view().zoomToRectangle({e.pressPoint.x, e.pressPoint.y}, {e.mousePoint.x, e.mousePoint.y});
    setCanvasCursor(toolCursor());
    showVisible();
    return;
  }
  if (e.refocusEditorOnRelease == 1) {
    if (auto* editor = window_.control<QTextEdit>(main_window::文字编辑框)) editor->setFocus();
    e.refocusEditorOnRelease = 0;
    return;
  }
  if (e.selectionMemberPressed == 1 || e.hoverHandle == render::kInsideObject) e.selectionMemberPressed = 0;
  // The release after a duplicate drop is used up here, before any gesture is applied or recorded.
  if (e.duplicateDrop != 0 || doc.documentOpen == 0) {
    e.duplicateDrop = 0;
    return;
  }
  e.hoverHandle = 0;
  const bool differsAtAll = differs(e.pressPoint.x, float(x)) || differs(e.pressPoint.y, float(y));
  if (differsAtAll) resetDuplicateOffset();
  // Must be worked out before pointerRelease clears the flags. Esc also ends a drag early, but it
  // sets skipNextSnapshot, which keeps a cancelled drag from passing as a refused one.
  const bool refusedDrag =
      dragRequested_ && e.moveActive == 0 && e.resizeActive == 0 && e.skipNextSnapshot == 0;
  dragRequested_ = false;
  bool changed = false;
  const bool drawing = e.gestureMode == kDrawingMode;
  if (drawing) {
    drawingRelease(x, y, keyState, changed);
  } else if (e.gestureMode == kPointerMode) {
    pointerRelease(x, y, changed);
  }
  setCanvasCursor(toolCursor());
  // A drawing release changes the label only by what it made, and a refused
  // drag of a locked object not at all, however far the mouse went.
  const bool both =
      differs(e.pressPoint.x, float(x)) && differs(e.pressPoint.y, float(y)) && !refusedDrag && !drawing;
  // From (10,10) to (14,12) both coordinates differ and an edit is recorded. From (10,10) to
  // (14,10) only one does, so it takes the changed flag or committed text.
  if (e.openingLabelFile == 0 &&
      (e.editorTextCommitted == 1 || (!textEditorVisible() && (changed || both)))) {
    // The skip holds for one release: it is used up here, or cleared by the next press.
    if (e.skipNextSnapshot != 1) window_.documentViews().documentEdited();
    e.skipNextSnapshot = 0;
    e.editorTextCommitted = 0;
  }
  window_.documentViews().positionChanged();
  showVisible();
}

void CanvasGestures::pointerRelease(int x, int y, bool& changed) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  editor::GestureContext g = gesture();
  // Both comparisons are taken now because the rubber band branch may overwrite pressPoint.
  const bool differsAtAll = differs(e.pressPoint.x, float(x)) || differs(e.pressPoint.y, float(y));
  const bool differsInBoth = differs(e.pressPoint.x, float(x)) && differs(e.pressPoint.y, float(y));
  // While this is 1, text changes in the editor do not resize it or its object. It has to stay set
  // until the panel and the focus are dealt with.
  e.suppressEditorResize = 1;
  resetDuplicateOffset();
  if (e.rubberBandActive == 1) {
    if (differsInBoth) {
      // When the band's selection comes back as 0, moving the press point to the release point
      // makes the caller see no distance, and so record no edit.
      if (editor::selectInRubberBand(c, band_) == 0) e.pressPoint = {float(x), float(y)};
    } else {
      // A band dragged along one axis only selects nothing, but it leaves the screen.
      editor::eraseRubberBand(c, band_);
    }
  }
  const bool moved = e.moveActive == 1;
  // A plain click sets moveActive too, so without movement nothing is applied and the object stays
  // where it was.
  if (moved && differsAtAll) {
    if (e.selectedGuide != 0)
      editor::applyGuideMove(c, x, y);
    else
      editor::applyMoveOrResize(g);
    changed = true;
  }
  if (e.resizeActive == 1 && differsAtAll) {
    editor::applyResize(g);
    changed = true;
  }
  e.rubberBandActive = e.moveActive = e.resizeActive = e.buttonDown = 0;
  // The panel is left alone only after a move that ends with the same current object as at the
  // press.
  if (!(moved && doc.currentObject == e.currentObjectAtPress)) showSelectionInPanel();
  if (textEditorVisible())
    focusTextEditorAfterRelease(window_, canvas_);
  else
    window_.focusCanvas();
  e.suppressEditorResize = 0;
}

void CanvasGestures::handleRulerPress(bool vertical) {
  editor::SelectionContext c = context();
  editor::beginGuideDrag(c, vertical);
}

// A release that arrives at the ruler abandons the guide that handleRulerPress began.
void CanvasGestures::handleRulerRelease() {
  editor::SelectionContext c = context();
  editor::cancelGuideDrag(c);
}

// Returns whether the key was used; the result of the nudge decides what is recorded.
bool CanvasGestures::handleArrowKey(int key, int keyState) {
  editor::SelectionContext c = context();
  switch (editor::nudgeSelection(c, key, keyState, editorSettings().nudgeStep)) {
    case editor::NudgeResult::MovedObjects:
      window_.documentViews().documentEdited();
      window_.documentViews().positionChanged();
      return true;
    case editor::NudgeResult::MovedGuide:
      // A guide belongs to the label like an object: the move is a change.
      document().documentModified = 1;
      window_.documentViews().documentEdited();
      return true;
    // The key counts as used, but nothing is recorded.
    case editor::NudgeResult::GuideIgnored:
      return true;
    case editor::NudgeResult::Refused:
      return false;
  }
  return false;
}

}  // namespace qb::app

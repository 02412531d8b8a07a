#pragma once
// The state of a gesture on the design canvas, spread over a press, the
// mouse moves, a release and the keys in between. The canvas handlers, the
// rulers, the keyboard and the editing operations read and write it; the
// master redraw reads the tool mode and the selected guide line, so it sits
// here, below the editor.

#include "document/doc_point.h"
#include "document/label_object.h"
#include "document/label_page.h"

namespace qb::render {

// What a part of the current object under the mouse is (HandleCode).
enum HandleCode : int {
  kNoHandle = 0,
  kTopLeftHandle = 1,
  kTopHandle = 2,
  kTopRightHandle = 3,
  kLeftHandle = 4,
  kBottomLeftHandle = 5,
  kRightHandle = 6,
  kBottomRightHandle = 7,
  kBottomHandle = 8,
  kCentreHandle = 9,
  kLineBody = 12,
  kInsideObject = -2,
};

// A resize handle: anything under the mouse but nothing, the centre, a
// line's body and the inside.
inline bool isResizeHandle(int code) {
  return code != kNoHandle && code != kCentreHandle && code != kLineBody && code != kInsideObject;
}

// Modifier bits of a canvas mouse event (KeyState).
inline constexpr int kCtrlHeld = 1;
inline constexpr int kShiftHeld = 2;
inline constexpr int kAltHeld = 4;

// Tool modes and the tools: a drawing tool is the ObjectType it draws,
// besides the pointer and the guide tool.
inline constexpr int kDrawingMode = 1;
inline constexpr int kPointerMode = 2;
inline constexpr int kAreaCentreMode = 3;
inline constexpr int kPointerTool = 0;
inline constexpr int kGuideTool = 15;
inline constexpr int drawTool(document::ObjectType type) { return document::typeCode(type); }

struct EditingState {
  int toolMode = kPointerMode;  // 1 a drawing tool, 2 the pointer, 3 the area-centre pick armed
  int chosenTool = kPointerTool;
  int gestureMode = 0;  // 0 before the first press
  int gestureTool = kPointerTool;
  int savedGestureMode = 0, savedGestureTool = 0;
  int drawingActive = 0;
  int polygonInProgress = 0;
  int curveInProgress = 0;
  int buttonDown = 0;
  int moveActive = 0;
  int resizeActive = 0;
  int rubberBandActive = 0;
  int zoomFrameMode = 0;
  int hoverHandle = kNoHandle;
  int selectionMemberPressed = 0;
  int currentObjectAtPress = 0;
  document::DocPoint pressPoint;  // pixels
  document::DocPoint mousePoint;  // pixels
  int hoverCursor = 0;
  int selectedGuide = 0;  // 1-based into guideLines, 0 none
  document::GuideLine draggedGuide;
  int guideDragStarting = 0;
  int refocusEditorOnRelease = 0;
  int editorTextCommitted = 0;
  int skipNextSnapshot = 0;
  int duplicateDrop = 0;
  int openingLabelFile = 0;
  // 1 when the grabbed end of a line is its first corner point, 0 the second.
  int grabbedLineEnd = 0;
  // The axis the last Shift-constrained move took: 1 vertical, 0 horizontal.
  int shiftMoveAxis = 0;
  // The mouse of an open polygon of 3 or more vertices lies on its first vertex.
  int polygonCloseArmed = 0;
  // The handlers are placing or loading the in-place editor: it must not grow.
  int suppressEditorResize = 0;
};

}  // namespace qb::render

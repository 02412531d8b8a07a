// The drawing tools' side of the canvas: the press, move and release that
// draw a new object with the chosen tool, the open polygon and curve and
// how they close, and the picture a picture frame asks for.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/draw_tool_choice.h"
#include "app/canvas/draw_tools.h"
#include "app/canvas/gesture_positions.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/gestures/drawing_feedback.h"
#include "editor/gestures/figure_finishes.h"
#include "editor/gestures/inverted_outlines.h"
#include "editor/panel/panel_controls.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/panel_events.h"
#include "editor/selection/click_selection.h"
#include "editor/selection/guide_lines.h"
#include "editor/selection/selection_commands.h"
#include "editor/tools/tool_panel_reset.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/ui/dialogs.h"
#include "render/canvas/cursor_codes.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using render::kDrawingMode;
using render::kGuideTool;
using render::kPointerMode;

using editor::PointList;

// Pixels around the first vertex within which an open polygon closes.
constexpr float kCloseSnap = 10;

// A point list holding the single point (0, 0): no figure is open.
bool emptyPointList(const PointList& points) {
  // Only the first point is looked at, with a tolerance of 1e-7 on both axes; a list without
  // points counts as empty too.
  return points.empty() || (std::fabs(points.front().x) <= 1e-7 && std::fabs(points.front().y) <= 1e-7);
}

// Finds the strip position of a tool; one that has no button gives 0, the pointer's position.
int drawToolIndexOf(int tool) {
  const auto buttons = drawToolButtons();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].tool == tool) return int(i);
  return 0;
}

}  // namespace

// Closes an open polygon or curve; with any other tool, or with no gesture active, the double
// click is ignored. drawingPress also calls this when a press lands on the armed first vertex.
void CanvasGestures::handleCanvasDoubleClick(int x, int y, int keyState) {
  render::EditingState& e = editing();
  if (e.drawingActive == 0 || (e.gestureTool != render::drawTool(document::ObjectType::Polygon) &&
                               e.gestureTool != render::drawTool(document::ObjectType::Curve)))
    return;
  editor::GestureContext g = gesture();
  const bool made = e.gestureTool == render::drawTool(document::ObjectType::Polygon)
                        ? editor::finishPolygonByDoubleClick(g, x, y, keyState)
                        : editor::finishCurveByDoubleClick(g, x, y, keyState);
  // A finish that made no object leaves the history alone, but the canvas is still shown again
  // below.
  if (made) applySnapshotRule();
  showVisible();
}

// The right button ends whichever figure is open. An active curve is tested first; a polygon is
// recorded only if finishPolygon reports that it made one.
void CanvasGestures::handleCanvasRightRelease(int x, int y, int keyState) {
  render::EditingState& e = editing();
  editor::GestureContext g = gesture();
  if (e.curveInProgress == 1 && e.drawingActive == 1) {
    editor::finishCurveByRightRelease(g, x, y, keyState);
    // The curve's end is always a step of its own.
    window_.documentViews().documentEdited();
    window_.documentViews().positionChanged();
  } else if (e.drawingActive != 0 && e.gestureTool == render::drawTool(document::ObjectType::Polygon)) {
    if (editor::finishPolygon(g, keyState)) applySnapshotRule();
  }
  showVisible();
}

// Records a finished change as an edit unless something holds it back. Nothing is recorded while a
// label file is being opened, nor while the text editor is visible with its text uncommitted; in
// both cases the flags keep their values for a later call.
void CanvasGestures::applySnapshotRule() {
  render::EditingState& e = editing();
  if (e.openingLabelFile == 1) return;
  if (!textEditorVisible() || e.editorTextCommitted == 1) {
    // skipNextSnapshot holds back just one step: with the flag at 1 this call records nothing and
    // clears it, and the next call records again.
    if (e.skipNextSnapshot != 1) window_.documentViews().documentEdited();
    e.skipNextSnapshot = 0;
    e.editorTextCommitted = 0;
  }
}

// Copies the chosen tool and mode into the gesture's own fields, which the press, move and release
// below read.
void CanvasGestures::takeToolOver() {
  render::EditingState& e = editing();
  e.gestureTool = e.chosenTool;
  e.gestureMode = e.toolMode;
  // front() needs at least one point in the list; a list with no polygon open must therefore hold
  // its (0, 0) point here.
  const document::DocPoint first = editor::toolDefaults().polygon.vertices.front();
  if (std::fabs(first.x) > 1e-7 && std::fabs(first.y) > 1e-7 &&
      e.gestureTool != render::drawTool(document::ObjectType::Polygon)) {
    // While a polygon is open every press continues it, whatever tool is chosen.
    selectDrawTool(window_, drawToolIndexOf(render::drawTool(document::ObjectType::Polygon)));
    // selectDrawTool changes chosenTool and toolMode only, so the gesture's copies taken above
    // have to be set to the polygon separately.
    e.gestureTool = render::drawTool(document::ObjectType::Polygon);
    e.gestureMode = kDrawingMode;
  }
  if (e.gestureTool != render::kPointerTool) turnPanelToTool(e.gestureTool);
}

// Starts a gesture, or continues an open polygon or curve. The order counts: text editor and guide
// selection are let go first, then the panel is reset, then its values are captured as the tool's
// defaults, and last the first point is stored.
void CanvasGestures::drawingPress(int x, int y, int keyState) {
  render::EditingState& e = editing();
  editor::CanvasEditor& canvasEditor = window_.designer().editor();
  editor::ToolDefaults& defaults = editor::toolDefaults();
  e.drawingActive = 1;
  // A press with hoverHandle 0 while the text editor shows text drops the selection before the
  // editor is hidden.
  if (editorShowsText() && e.hoverHandle == 0) {
    editor::SelectionContext c = context();
    editor::clearSelection(c);
    hideTextEditor();
  }
  if (e.selectedGuide != 0) {
    e.selectedGuide = 0;
    window_.documentViews().documentChanged();
  }
  if (!canvasEditor.attached()) return;
  // Holding Ctrl at the press keeps the panel's present values for the new object instead of
  // resetting them.
  if ((keyState & render::kCtrlHeld) == 0) editor::resetToolPanel(canvasEditor, e.gestureTool);
  static constexpr int kTakenAtRelease[] = {6, 7, 8, 9, 10, 14};
  const bool atRelease = std::find(std::begin(kTakenAtRelease), std::end(kTakenAtRelease), e.gestureTool) !=
                         std::end(kTakenAtRelease);
  // Later presses of an open polygon or curve skip the capture, because the in-progress flag set
  // by the first press is still 1. Tools in the list above skip it at every press.
  if (!atRelease && e.polygonInProgress == 0 && e.curveInProgress == 0)
    editor::captureToolDefaults(canvasEditor, defaults, e.gestureTool);
  const document::DocPoint here{float(x), float(y)};
  if (e.gestureTool == render::drawTool(document::ObjectType::Polygon)) {
    e.polygonInProgress = 1;
    PointList& vertices = defaults.polygon.vertices;
    // The first press only stores its point; there is no earlier vertex to draw a segment from.
    if (emptyPointList(vertices)) {
      vertices = {here};
      return;
    }
    editor::GestureContext g = gesture();
    if (e.polygonCloseArmed == 0) {
      // The segment must be drawn before push_back, while vertices.back() is still the previous
      // vertex.
      editor::eraseRubberSegments(g);
      editor::drawRubberSegment(g, vertices.back(), here, keyState);
      vertices.push_back(here);
    } else {
      // An armed press adds no vertex: it closes the polygon as a double click on the first one
      // would. The vertex is copied because finishing works on the same shared defaults.
      const document::DocPoint first = vertices.front();
      handleCanvasDoubleClick(platform::truncToInt(first.x), platform::truncToInt(first.y), 0);
      e.polygonCloseArmed = 0;
    }
  } else if (e.gestureTool == render::drawTool(document::ObjectType::Curve)) {
    e.curveInProgress = 1;
    // A press stores only the curve's first point; makeDrawnObject appends one at each release.
    // Pressing at (10, 10) and releasing at (50, 30) gives two points, and the next release adds a
    // third.
    if (emptyPointList(defaults.curve.points)) defaults.curve.points = {here};
  }
}

void CanvasGestures::drawingMove(int x, int y, int keyState) {
  render::EditingState& e = editing();
  if (e.drawingActive == 0) return;
  editor::GestureContext g = gesture();
  if (e.gestureTool == kGuideTool) {
    // Only the first move of a guide drag reports the change and sets the cursor; clearing the
    // flag keeps later moves from repeating it.
    if (e.guideDragStarting == 1) {
      window_.documentViews().documentChanged();
      e.guideDragStarting = 0;
      setCanvasCursor(render::kGuideCursor);
    }
    editor::SelectionContext c = context();
    editor::drawGuideFeedback(c, e.mousePoint, guideBox_);
    return;
  }
  // Snapping must come before the feedback, since it may replace e.mousePoint, which the feedback
  // draws to.
  if (e.gestureTool == render::drawTool(document::ObjectType::Polygon)) snapOntoFirstVertex(x, y, keyState);
  editor::drawToolFeedback(g, e.gestureTool, e.pressPoint, e.mousePoint, keyState);
  showVisible();
}

void CanvasGestures::snapOntoFirstVertex(int x, int y, int keyState) {
  render::EditingState& e = editing();
  const PointList& vertices = editor::toolDefaults().polygon.vertices;
  // With fewer than three vertices there is no area to close, so the first vertex does not attract
  // the pointer yet.
  if (vertices.size() < 3) return;
  const document::DocPoint first = vertices.front();
  const float vx = float(platform::truncToInt(first.x)), vy = float(platform::truncToInt(first.y));
  // Both bounds are exclusive. With the first vertex at (100, 80), x from 91 to 109 and y from 71
  // to 89 snap, while x = 90 or x = 110 does not.
  const auto inside = [](float lo, float v, float hi) { return v - lo > 1e-7f && hi - v > 1e-7f; };
  // Ctrl alone turns the snap off.
  if (inside(vx - kCloseSnap, float(x), vx + kCloseSnap) &&
      inside(vy - kCloseSnap, float(y), vy + kCloseSnap) && keyState != render::kCtrlHeld) {
    // The rubber segment now ends exactly on the first vertex, and the armed flag makes the next
    // press close the polygon.
    e.mousePoint = first;
    e.polygonCloseArmed = 1;
  } else {
    e.polygonCloseArmed = 0;
  }
}

// Ends the gesture for tools drawn in one drag. Polygon and curve take several clicks, so their
// gestureMode and drawingActive survive the release, and `changed` is left as the caller set it.
void CanvasGestures::drawingRelease(int x, int y, int keyState, bool& changed) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  const int tool = e.gestureTool;
  if (tool != render::drawTool(document::ObjectType::Polygon) &&
      tool != render::drawTool(document::ObjectType::Curve))
    e.gestureMode = kPointerMode;
  // What the label holds, to tell whether the gesture made anything.
  const auto contents = [&doc] {
    // The last object's name is compared along with the counts, so a different last object shows
    // even when the number of objects is the same.
    return std::tuple(doc.objectList.size(),
                      doc.objectList.empty() ? std::string() : doc.objectList.back().name,
                      doc.guideLines.size());
  };
  const auto before = contents();
  // drawingActive must still be 1 during this call, as it creates objects only for an active
  // gesture; it is cleared afterwards.
  makeDrawnObject(x, y, keyState);
  if (tool != render::drawTool(document::ObjectType::Polygon) &&
      tool != render::drawTool(document::ObjectType::Curve)) {
    e.drawingActive = 0;
    // A click that made nothing leaves no empty step in the history.
    changed = contents() != before;
  }
}

// Turns the release into an object, a guide or a further curve point, depending on the gesture's
// tool.
void CanvasGestures::makeDrawnObject(int x, int y, int keyState) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::CanvasEditor& canvasEditor = window_.designer().editor();
  const int tool = e.gestureTool;
  const bool active = e.drawingActive == 1;
  // A line needs a difference on one axis, the box shapes on both: pressing at (40, 40) and
  // releasing at (40, 90) makes a line but no rectangle.
  const bool differsX = differs(e.pressPoint.x, float(x)), differsY = differs(e.pressPoint.y, float(y));
  const auto create = [&] { canvasEditor.createObjectFromTool(keyState, document::DocPoint{}, 0); };
  switch (tool) {
    case render::drawTool(document::ObjectType::Line):
      if (active && (differsX || differsY)) create();
      break;
    case render::drawTool(document::ObjectType::Circle):
    case render::drawTool(document::ObjectType::Rectangle):
    case render::drawTool(document::ObjectType::FilledRectangle):
    case render::drawTool(document::ObjectType::Diamond):
      if (active && differsX && differsY) create();
      break;
    case render::drawTool(document::ObjectType::Table):
      if (active) create();
      break;
    case kGuideTool:
      if (active) {
        editor::SelectionContext c = context();
        editor::createGuideFromDragBox(c, guideBox_);
        // A new guide leaves no object current or selected.
        doc.currentObject = 0;
        doc.selection.clear();
        window_.documentViews().documentChanged();
      }
      break;
    case render::drawTool(document::ObjectType::Polygon):
      // Polygon vertices are added at the press, so the release has nothing to do.
      break;
    case render::drawTool(document::ObjectType::Curve):
      if (e.curveInProgress == 1) editor::toolDefaults().curve.points.push_back({float(x), float(y)});
      break;
    default:
      makeFramedObject(tool, keyState);
      break;
  }
}

// The tools that draw a frame first (picture, text, paragraph, barcode,
// 2D code, data source): the object takes the frame's box and the panel
// follows it.
void CanvasGestures::makeFramedObject(int tool, int keyState) {
  // Each case erases the rubber frame whether or not an object follows, so an inactive gesture
  // leaves no frame on the canvas.
  render::EditingState& e = editing();
  editor::GestureContext g = gesture();
  editor::CanvasEditor& canvasEditor = window_.designer().editor();
  const bool active = e.drawingActive == 1;
  const auto create = [&] { canvasEditor.createObjectFromTool(keyState, document::DocPoint{}, 0); };
  const auto capture = [&](int type) {
    return editor::captureToolDefaults(canvasEditor, editor::toolDefaults(), type);
  };
  switch (tool) {
    case render::drawTool(document::ObjectType::Picture):
      // The file is asked for before anything is made; cancelling only erases the frame. The
      // chosen path is on the panel before the capture below runs.
      if (active && choosePicture()) {
        editor::drawPictureFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
        capture(render::drawTool(document::ObjectType::Picture));
        editor::eraseRubberFrames(g);
        create();
        canvasEditor.fillPropertyPanel(render::drawTool(document::ObjectType::Picture));
      } else {
        editor::eraseRubberFrames(g);
      }
      break;
    case render::drawTool(document::ObjectType::Paragraph):
    case render::drawTool(document::ObjectType::Text):
      if (active) {
        // The frame is drawn once more at the final points, then the defaults are captured, and
        // only then is it erased and the object created.
        editor::drawTextFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
        capture(tool);
        editor::eraseRubberFrames(g);
        create();
        // A paragraph's page already shows what its in-place editor opened
        // with; the toolbar's font combos still follow the new object.
        if (tool == render::drawTool(document::ObjectType::Text))
          canvasEditor.fillPropertyPanel(render::drawTool(document::ObjectType::Text));
        else
          window_.documentViews().selectionFontChanged();
      } else {
        editor::eraseRubberFrames(g);
      }
      break;
    case render::drawTool(document::ObjectType::Barcode):
    case render::drawTool(document::ObjectType::Code2D):
      if (active) {
        editor::drawBarcodeFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
        editor::eraseRubberFrames(g);
        // Barcodes and 2D codes are created only when the capture returns 1; the panel is filled
        // for the tool either way.
        if (capture(tool) == 1) create();
      } else {
        editor::eraseRubberFrames(g);
      }
      canvasEditor.fillPropertyPanel(tool);
      break;
    case render::drawTool(document::ObjectType::DataSource):
      if (active) {
        editor::drawDataSourceFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
        capture(render::drawTool(document::ObjectType::DataSource));
        editor::eraseRubberFrames(g);
        create();
      } else {
        editor::eraseRubberFrames(g);
      }
      break;
    default:
      break;
  }
}

// Returns false when the user cancels. Otherwise the path is handed on through the panel's text
// control, if a panel is attached, and not through the return value.
bool CanvasGestures::choosePicture() {
  platform::FileRequest request;
  request.filter = editor::pictureFileFilter();
  request.folder = QString::fromStdString(platform::programFolderPath().string()) + u("/Picture Library");
  const std::optional<QString> path = platform::dialogs().chooseFile(request);
  if (!path) return false;
  editor::CanvasEditor& canvasEditor = window_.designer().editor();
  if (canvasEditor.attached()) canvasEditor.controls().setText(main_window::图片路径, *path);
  return true;
}

}  // namespace qb::app

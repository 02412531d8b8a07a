#include "app/canvas/canvas_gestures.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "app/canvas/canvas_cursors.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/text_editor_growth.h"
#include "app/editing/editor_commands.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/draw_tool_strip.h"
#include "app/frame/main_window.h"
#include "app/frame/main_window_names.h"
#include "app/label/label_history.h"
#include "app/settings/editor_settings.h"
#include "editor/canvas_editor.h"
#include "editor/click_selection.h"
#include "editor/drawing_feedback.h"
#include "editor/editor_views.h"
#include "editor/figure_finishes.h"
#include "editor/guide_lines.h"
#include "editor/handle_finding.h"
#include "editor/inverted_outlines.h"
#include "editor/move_apply.h"
#include "editor/move_feedback.h"
#include "editor/nudging.h"
#include "editor/object_property_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel_events.h"
#include "editor/resize_feedback.h"
#include "editor/selection_commands.h"
#include "editor/tool_panel_reset.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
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

constexpr int kLabelPage = 1;
// Pixels around the first vertex within which an open polygon closes.
constexpr float kCloseSnap = 10;
// Beyond this a position comes from a pointer far outside the canvas.
constexpr int kLargestMousePosition = 65000;

bool differs(float a, float b) { return std::fabs(a - b) > 1e-7; }

// A point list holding the single point (0, 0): no figure is open.
bool emptyPointList(const PointList& points) {
  return points.empty() || (std::fabs(points.front().x) <= 1e-7 && std::fabs(points.front().y) <= 1e-7);
}

int drawToolIndexOf(int tool) {
  const auto buttons = drawToolButtons();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].tool == tool) return int(i);
  return 0;
}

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

int keyStateOf(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ControlModifier) state |= render::kCtrlHeld;
  if (modifiers & Qt::ShiftModifier) state |= render::kShiftHeld;
  if (modifiers & Qt::AltModifier) state |= render::kAltHeld;
  return state;
}

CanvasGestures::CanvasGestures(MainWindow& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  visible_ = window.control<CanvasWidget>(u(main_window::主画板组件));
  rulers_[0] = window.control(u(main_window::横尺子画板));
  rulers_[1] = window.control(u(main_window::纵尺子画板));
  if (visible_) visible_->installEventFilter(this);
  for (QObject* ruler : rulers_)
    if (ruler) ruler->installEventFilter(this);
  installSelectionCommands();
}

CanvasGestures::~CanvasGestures() = default;

document::LabelDocument& CanvasGestures::document() { return document::labelDocument(); }

void CanvasGestures::installSelectionCommands() {
  // The Edit menu's entries run on the program's canvas, whichever window shows it.
  EditorHooks hooks = editorHooks();
  QPointer<CanvasGestures> self(this);
  const auto run = [self](auto op) {
    return [self, op]() -> int {
      if (!self) return 0;
      editor::SelectionContext c = self->context();
      return op(c);
    };
  };
  hooks.selectAll = run([](editor::SelectionContext& c) { return editor::selectAll(c); });
  hooks.invertSelection = run([](editor::SelectionContext& c) { return editor::invertSelection(c); });
  hooks.selectByKind = [self](int kind) {
    if (!self) return 0;
    editor::SelectionContext c = self->context();
    return editor::selectByKind(c, kind);
  };
  hooks.resetToolToPointer = [self] {
    if (!self) return;
    render::EditingState& e = self->editing();
    if (e.toolMode == render::kDrawingMode) e.toolMode = kPointerMode;
    e.chosenTool = render::kPointerTool;
  };
  hooks.showPositionReadout = [] { commands().run(cmd::showPositionReadout); };
  hooks.showSelectionInPanel = [self] {
    if (self) self->showSelectionInPanel();
  };
  installEditorHooks(hooks);
}

// --- the views -------------------------------------------------------------

editor::ViewTransform CanvasGestures::view() const {
  const render::MmPoint offset = canvas_.view().viewOffset();
  return {document::labelDocument().zoomFactor, offset.x, offset.y};
}

void CanvasGestures::redrawCanvas() { canvas_.redrawCanvas(); }

void CanvasGestures::drawSelectionMarks(int index) {
  canvas_.editor().drawSelectionMarks(index);
  if (visible_) visible_->showSurface();
}

std::optional<editor::DragBox> CanvasGestures::markedBox() const {
  if (document::labelDocument().currentObject == 0) return std::nullopt;
  const render::CanvasBox& b = canvas_.editor().handleBox();
  return editor::DragBox{b.x1, b.y1, b.x2, b.y2};
}

bool CanvasGestures::textEditorVisible() const { return window_.inPlaceEditorVisible(); }

void CanvasGestures::hideTextEditor() {
  if (auto* editor = window_.control<QTextEdit>(u(main_window::文字编辑框))) editor->hide();
}

void CanvasGestures::selectObjectComboItem(const std::string& gbkText) {
  auto* combo = window_.control<QComboBox>(u(main_window::图层组合框));
  if (!combo) return;
  const int item = combo->findText(platform::toQString(gbkText), Qt::MatchExactly);
  if (item >= 0) combo->setCurrentIndex(item);
}

void CanvasGestures::selectLabelPageItem() {
  auto* combo = window_.control<QComboBox>(u(main_window::图层组合框));
  if (combo && combo->count() > 0) combo->setCurrentIndex(combo->count() - 1);
}

bool CanvasGestures::labelPageShown() const {
  auto* pages = window_.control<QTabWidget>(u(main_window::选择夹2));
  return !pages || pages->currentIndex() == kLabelPage;
}

void CanvasGestures::showLabelPage() {
  if (auto* pages = window_.control<QTabWidget>(u(main_window::选择夹2))) pages->setCurrentIndex(kLabelPage);
  editor::canvasEditor().fillPropertyPanel(0);
  if (QWidget* size = window_.control(u(main_window::属性_总底))) size->setVisible(true);
}

void CanvasGestures::setCanvasCursor(int code) {
  static GuideCursorState guideCursor;
  if (visible_) app::setCanvasCursor(*visible_, code, editing().draggedGuide.orientation, guideCursor);
}

void CanvasGestures::showPositionReadout() { commands().run(cmd::showPositionReadout); }

void CanvasGestures::showDrawnSize(int type) { commands().run(cmd::showDrawnSize, type); }

// A copy dropped with the right button during a move or resize: the
// clipboard's duplicate operations make it, at the dropped corners.
int CanvasGestures::duplicateSelectedObject(const editor::DragBox& box) {
  using platform::truncToInt;
  return editor::canvasEditor().duplicateSelectedObject(
      std::array{truncToInt(box.x1), truncToInt(box.y1), truncToInt(box.x2), truncToInt(box.y2)});
}

int CanvasGestures::duplicateSelection() { return editor::canvasEditor().duplicateSelection(); }

int CanvasGestures::toolCursor() const {
  return editing().chosenTool == render::kPointerTool ? render::kArrowCursor : render::kDrawingCursor;
}

void CanvasGestures::resetDuplicateOffset() {
  editor::CanvasEditor& e = editor::canvasEditor();
  e.duplicateOffsetX = e.duplicateOffsetY = 0;
}

bool CanvasGestures::editorShowsText() const {
  auto* editor = window_.control<QTextEdit>(u(main_window::文字编辑框));
  return editor && editor->isVisible() && !editor->toPlainText().isEmpty();
}

void CanvasGestures::handleCanvasDoubleClick(int x, int y, int keyState) {
  render::EditingState& e = editing();
  if (e.drawingActive == 0 || (e.gestureTool != render::drawTool(document::ObjectType::Polygon) && e.gestureTool != render::drawTool(document::ObjectType::Curve))) return;
  editor::GestureContext g = gesture();
  const bool made = e.gestureTool == render::drawTool(document::ObjectType::Polygon) ? editor::finishPolygonByDoubleClick(g, x, y, keyState)
                                                  : editor::finishCurveByDoubleClick(g, x, y, keyState);
  if (made) applySnapshotRule();
  showVisible();
}

void CanvasGestures::handleCanvasRightRelease(int x, int y, int keyState) {
  render::EditingState& e = editing();
  editor::GestureContext g = gesture();
  if (e.curveInProgress == 1 && e.drawingActive == 1) {
    editor::finishCurveByRightRelease(g, x, y, keyState);
    // The curve's end is always a step of its own.
    takeSnapshot();
    showPositionReadout();
  } else if (e.drawingActive != 0 && e.gestureTool == render::drawTool(document::ObjectType::Polygon)) {
    if (editor::finishPolygon(g, keyState)) applySnapshotRule();
  }
  showVisible();
}

void CanvasGestures::applySnapshotRule() {
  render::EditingState& e = editing();
  if (e.openingLabelFile == 1) return;
  if (!textEditorVisible() || e.editorTextCommitted == 1) {
    if (e.skipNextSnapshot != 1) takeSnapshot();
    e.skipNextSnapshot = 0;
    e.editorTextCommitted = 0;
  }
}

render::CanvasSurface* CanvasGestures::visibleCanvas() { return visible_ ? &visible_->surface() : nullptr; }

render::CanvasSurface* CanvasGestures::workCanvas() {
  auto* w = window_.control<CanvasWidget>(u(main_window::临时画板组件1));
  return w ? &w->surface() : nullptr;
}

render::CanvasSurface* CanvasGestures::backingCanvas() {
  auto* w = window_.control<CanvasWidget>(u(main_window::临时画板组件2));
  return w ? &w->surface() : nullptr;
}

void CanvasGestures::presentWorkCanvas() {
  if (!visible_) return;
  if (render::CanvasSurface* work = workCanvas()) visible_->surface().copyFrom(*work);
  visible_->showSurface();
}

int CanvasGestures::guidePenStyle() const { return editorSettings().guidePen.style; }

void CanvasGestures::showSelectionInPanel() {
  document::LabelDocument& doc = document();
  const document::LayerEntry* entry = editor::entryAt(doc, doc.currentObject);
  if (!entry || !doc.selection.empty()) {
    if (!labelPageShown()) showLabelPage();
    selectLabelPageItem();
    return;
  }
  editing().gestureTool = entry->object.objectType;
  editor::canvasEditor().fillPropertyPanel(entry->object.objectType);
}

void CanvasGestures::takeSnapshot() { takeFrameSnapshot(); }

render::EditingState& CanvasGestures::editing() const { return canvas_.editor().editing(); }

// --- the handlers ----------------------------------------------------------

editor::GestureContext CanvasGestures::gesture() {
  return {context(), editor::canvasEditor(), editor::toolDefaults()};
}

void CanvasGestures::handleCanvasLeftPress(int x, int y, int keyState) {
  render::EditingState& e = editing();
  if (!visible_ || x == 0 || y == 0 || x == visible_->width() || y == visible_->height() ||
      document().documentOpen == 0)
    return;
  e.pressPoint = {float(x), float(y)};
  // A new gesture: an Esc of an earlier one must not keep this one out of the history.
  e.skipNextSnapshot = 0;
  if (e.toolMode == render::kAreaCentreMode) {
    e.buttonDown = 1;
    return;
  }
  const bool onHandle = e.toolMode == kPointerMode && render::isResizeHandle(e.hoverHandle);
  if (!onHandle && e.zoomFrameMode == 1) {
    e.buttonDown = 1;
    return;
  }
  const bool keepTool = onHandle || e.selectionMemberPressed != 0 ||
                        (e.toolMode == kPointerMode &&
                         (e.hoverHandle == render::kCentreHandle || e.hoverHandle == render::kLineBody));
  if (!keepTool) takeToolOver();
  e.refocusEditorOnRelease = 0;
  if (e.gestureMode == kPointerMode && e.gestureTool != render::kPointerTool && e.hoverHandle == 0)
    e.gestureMode = kDrawingMode;
  editor::CanvasEditor& canvasEditor = editor::canvasEditor();
  if (e.gestureTool != render::drawTool(document::ObjectType::Paragraph) && e.polygonInProgress != 1 && canvasEditor.attached())
    canvasEditor.finishParagraphEditing();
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

void CanvasGestures::takeToolOver() {
  render::EditingState& e = editing();
  e.gestureTool = e.chosenTool;
  e.gestureMode = e.toolMode;
  const document::DocPoint first = editor::toolDefaults().polygon.vertices.front();
  if (std::fabs(first.x) > 1e-7 && std::fabs(first.y) > 1e-7 && e.gestureTool != render::drawTool(document::ObjectType::Polygon)) {
    // While a polygon is open every press continues it, whatever tool is chosen.
    commands().run(cmd::selectDrawTool, drawToolIndexOf(render::drawTool(document::ObjectType::Polygon)));
    e.gestureTool = render::drawTool(document::ObjectType::Polygon);
    e.gestureMode = kDrawingMode;
  }
  if (e.gestureTool != render::kPointerTool) turnPanelToTool(e.gestureTool);
}

void CanvasGestures::turnPanelToTool(int tool) {
  editor::CanvasEditor& canvasEditor = editor::canvasEditor();
  if (!canvasEditor.attached()) return;
  editor::PanelControls& c = canvasEditor.controls();
  if (c.has(main_window::总选择夹) && c.currentIndex(main_window::总选择夹) != 0)
    c.setCurrentIndex(main_window::总选择夹, 0);
  if (tool == kGuideTool || !c.has(main_window::选择夹2) || c.currentIndex(main_window::选择夹2) == tool + 1)
    return;
  c.setCurrentIndex(main_window::选择夹2, tool + 1);
  if (tool == render::drawTool(document::ObjectType::DataSource)) {
    c.setVisible(main_window::属性_总底, false);
    return;
  }
  c.setVisible(main_window::属性_总底, true);
  c.setEnabled(main_window::属性_总宽框, true);
  c.setEnabled(main_window::属性_总高框, true);
  if (tool == render::drawTool(document::ObjectType::Code2D)) {
    const bool level =
        c.checked(editor::panel::二维_条码0单选框) || c.checked(editor::panel::二维_条码180单选框);
    c.setEnabled(level ? main_window::属性_总高框 : main_window::属性_总宽框, false);
  }
}

void CanvasGestures::drawingPress(int x, int y, int keyState) {
  render::EditingState& e = editing();
  editor::CanvasEditor& canvasEditor = editor::canvasEditor();
  editor::ToolDefaults& defaults = editor::toolDefaults();
  e.drawingActive = 1;
  if (editorShowsText() && e.hoverHandle == 0) {
    editor::SelectionContext c = context();
    editor::clearSelection(c);
    hideTextEditor();
  }
  if (e.selectedGuide != 0) {
    e.selectedGuide = 0;
    redrawCanvas();
  }
  if (!canvasEditor.attached()) return;
  if ((keyState & render::kCtrlHeld) == 0) editor::resetToolPanel(canvasEditor, e.gestureTool);
  static constexpr int kTakenAtRelease[] = {6, 7, 8, 9, 10, 14};
  const bool atRelease = std::find(std::begin(kTakenAtRelease), std::end(kTakenAtRelease), e.gestureTool) !=
                         std::end(kTakenAtRelease);
  if (!atRelease && e.polygonInProgress == 0 && e.curveInProgress == 0)
    editor::captureToolDefaults(canvasEditor, defaults, e.gestureTool);
  const document::DocPoint here{float(x), float(y)};
  if (e.gestureTool == render::drawTool(document::ObjectType::Polygon)) {
    e.polygonInProgress = 1;
    PointList& vertices = defaults.polygon.vertices;
    if (emptyPointList(vertices)) {
      vertices = {here};
      return;
    }
    editor::GestureContext g = gesture();
    if (e.polygonCloseArmed == 0) {
      editor::eraseRubberSegments(g);
      editor::drawRubberSegment(g, vertices.back(), here, keyState);
      vertices.push_back(here);
    } else {
      const document::DocPoint first = vertices.front();
      handleCanvasDoubleClick(platform::truncToInt(first.x), platform::truncToInt(first.y), 0);
      e.polygonCloseArmed = 0;
    }
  } else if (e.gestureTool == render::drawTool(document::ObjectType::Curve)) {
    e.curveInProgress = 1;
    if (emptyPointList(defaults.curve.points)) defaults.curve.points = {here};
  }
}

void CanvasGestures::pointerPress(int x, int y, int keyState) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  if (!doc.guideLines.empty()) {
    e.selectedGuide = editor::findGuideLineAt(doc, view(), x, y);
    if (e.selectedGuide != 0) {
      e.draggedGuide = doc.guideLines[size_t(e.selectedGuide - 1)];
      e.moveActive = 1;
      e.buttonDown = 1;
      editor::clearSelection(c);
      setCanvasCursor(render::kGuideCursor);
      selectLabelPageItem();
      return;
    }
    setCanvasCursor(render::kArrowCursor);
    if (doc.currentObject == 0 && doc.selection.empty()) redrawCanvas();
  }
  e.buttonDown = 1;
  if (render::isResizeHandle(e.hoverHandle) && !doc.objectList.empty()) {
    e.resizeActive = 1;
    return;
  }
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
    dragRequested_ = true;
    editor::GestureContext g = gesture();
    editor::beginMoveOrResize(g, x, y);
  }
}

void CanvasGestures::handleCanvasMouseMove(int x, int y, int keyState) {
  render::EditingState& e = editing();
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
  const bool framesAtPress = e.gestureTool == render::drawTool(document::ObjectType::Picture) || e.gestureTool == render::drawTool(document::ObjectType::Barcode) ||
                             e.gestureTool == render::drawTool(document::ObjectType::Code2D);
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

void CanvasGestures::drawingMove(int x, int y, int keyState) {
  render::EditingState& e = editing();
  if (e.drawingActive == 0) return;
  editor::GestureContext g = gesture();
  if (e.gestureTool == kGuideTool) {
    if (e.guideDragStarting == 1) {
      redrawCanvas();
      e.guideDragStarting = 0;
      setCanvasCursor(render::kGuideCursor);
    }
    editor::SelectionContext c = context();
    editor::drawGuideFeedback(c, e.mousePoint, guideBox_);
    return;
  }
  if (e.gestureTool == render::drawTool(document::ObjectType::Polygon)) snapOntoFirstVertex(x, y, keyState);
  editor::drawToolFeedback(g, e.gestureTool, e.pressPoint, e.mousePoint, keyState);
  showVisible();
}

void CanvasGestures::snapOntoFirstVertex(int x, int y, int keyState) {
  render::EditingState& e = editing();
  const PointList& vertices = editor::toolDefaults().polygon.vertices;
  if (vertices.size() < 3) return;
  const document::DocPoint first = vertices.front();
  const float vx = float(platform::truncToInt(first.x)), vy = float(platform::truncToInt(first.y));
  const auto inside = [](float lo, float v, float hi) { return v - lo > 1e-7f && hi - v > 1e-7f; };
  // Ctrl alone turns the snap off.
  if (inside(vx - kCloseSnap, float(x), vx + kCloseSnap) && inside(vy - kCloseSnap, float(y), vy + kCloseSnap) &&
      keyState != render::kCtrlHeld) {
    e.mousePoint = first;
    e.polygonCloseArmed = 1;
  } else {
    e.polygonCloseArmed = 0;
  }
}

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

void CanvasGestures::showVisible() {
  if (visible_) visible_->showSurface();
}
void CanvasGestures::hover(int x, int y) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  if ((doc.currentObject != 0 && e.selectedGuide == 0) ||
      (!doc.selection.empty() && e.selectedGuide == 0 && e.resizeActive == 0 && e.moveActive == 0)) {
    const editor::HandleQuery q{doc, view(), markedBox()};
    e.hoverHandle = editor::findHandleAt(q, x, y, e.grabbedLineEnd);
    const document::LayerEntry* entry = editor::entryAt(doc, doc.currentObject);
    if (e.hoverHandle > 0) {
      if ((entry && (entry->hidden == 1 || entry->locked == 1)) || e.toolMode == kDrawingMode) return;
      const int cursor = hoverCursorOf(e.hoverHandle);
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

void CanvasGestures::handleCanvasLeftRelease(int x, int y, int keyState) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::GestureContext g = gesture();
  if (e.toolMode == render::kAreaCentreMode) {
    editor::eraseRubberFrames(g);
    commands().run(cmd::centreInDraggedArea);
    setCanvasCursor(render::kArrowCursor);
    e.toolMode = kPointerMode;
    e.buttonDown = 0;
    showPositionReadout();
    showVisible();
    return;
  }
  if (e.zoomFrameMode == 1) {
    e.zoomFrameMode = 0;
    e.buttonDown = 0;
    editor::eraseRubberFrames(g);
    canvas_.view().zoomToRectangle({e.pressPoint.x, e.pressPoint.y}, {e.mousePoint.x, e.mousePoint.y});
    setCanvasCursor(toolCursor());
    showVisible();
    return;
  }
  if (e.refocusEditorOnRelease == 1) {
    if (auto* editor = window_.control<QTextEdit>(u(main_window::文字编辑框))) editor->setFocus();
    e.refocusEditorOnRelease = 0;
    return;
  }
  if (e.selectionMemberPressed == 1 || e.hoverHandle == render::kInsideObject) e.selectionMemberPressed = 0;
  if (e.duplicateDrop != 0 || doc.documentOpen == 0) {
    e.duplicateDrop = 0;
    return;
  }
  e.hoverHandle = 0;
  const bool differsAtAll = differs(e.pressPoint.x, float(x)) || differs(e.pressPoint.y, float(y));
  if (differsAtAll) resetDuplicateOffset();
  const bool refusedDrag = dragRequested_ && e.moveActive == 0 && e.resizeActive == 0 && e.skipNextSnapshot == 0;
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
  const bool both = differs(e.pressPoint.x, float(x)) && differs(e.pressPoint.y, float(y)) && !refusedDrag && !drawing;
  if (e.openingLabelFile == 0 &&
      (e.editorTextCommitted == 1 || (!textEditorVisible() && (changed || both)))) {
    if (e.skipNextSnapshot != 1) takeSnapshot();
    e.skipNextSnapshot = 0;
    e.editorTextCommitted = 0;
  }
  showPositionReadout();
  showVisible();
}

void CanvasGestures::drawingRelease(int x, int y, int keyState, bool& changed) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::GestureContext g = gesture();
  editor::CanvasEditor& canvasEditor = editor::canvasEditor();
  const int tool = e.gestureTool;
  if (tool != render::drawTool(document::ObjectType::Polygon) && tool != render::drawTool(document::ObjectType::Curve)) e.gestureMode = kPointerMode;
  const bool active = e.drawingActive == 1;
  const bool differsX = differs(e.pressPoint.x, float(x)), differsY = differs(e.pressPoint.y, float(y));
  const auto create = [&] { canvasEditor.createObjectFromTool(keyState, document::DocPoint{}, 0); };
  // What the label holds, to tell whether the gesture made anything.
  const auto contents = [&doc] {
    return std::tuple(doc.objectList.size(), doc.objectList.empty() ? std::string() : doc.objectList.back().name,
                      doc.guideLines.size());
  };
  const auto before = contents();
  const auto capture = [&](int type) { return editor::captureToolDefaults(canvasEditor, editor::toolDefaults(), type); };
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
        doc.currentObject = 0;
        doc.selection.clear();
        redrawCanvas();
      }
      break;
    case render::drawTool(document::ObjectType::Picture):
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
        editor::drawTextFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
        capture(tool);
        editor::eraseRubberFrames(g);
        create();
        if (tool == render::drawTool(document::ObjectType::Text)) canvasEditor.fillPropertyPanel(render::drawTool(document::ObjectType::Text));
      } else {
        editor::eraseRubberFrames(g);
      }
      break;
    case render::drawTool(document::ObjectType::Barcode):
    case render::drawTool(document::ObjectType::Code2D):
      if (active) {
        editor::drawBarcodeFrameFeedback(g, e.pressPoint, e.mousePoint, keyState);
        editor::eraseRubberFrames(g);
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
        canvasEditor.views().refreshDataSourceTree();
      } else {
        editor::eraseRubberFrames(g);
      }
      break;
    case render::drawTool(document::ObjectType::Polygon):
      break;
    case render::drawTool(document::ObjectType::Curve):
      if (e.curveInProgress == 1) editor::toolDefaults().curve.points.push_back({float(x), float(y)});
      break;
    default:
      break;
  }
  if (tool != render::drawTool(document::ObjectType::Polygon) && tool != render::drawTool(document::ObjectType::Curve)) {
    e.drawingActive = 0;
    // A click that made nothing leaves no empty step in the history.
    changed = contents() != before;
  }
}

bool CanvasGestures::choosePicture() {
  platform::FileRequest request;
  request.filter = editor::pictureFileFilter();
  request.folder = QString::fromStdString(platform::programFolderPath().string()) + u("/Picture Library");
  const std::optional<QString> path = platform::dialogs().chooseFile(request);
  if (!path) return false;
  editor::CanvasEditor& canvasEditor = editor::canvasEditor();
  if (canvasEditor.attached()) canvasEditor.controls().setText(main_window::图片路径, *path);
  return true;
}

void CanvasGestures::pointerRelease(int x, int y, bool& changed) {
  render::EditingState& e = editing();
  document::LabelDocument& doc = document();
  editor::SelectionContext c = context();
  editor::GestureContext g = gesture();
  const bool differsAtAll = differs(e.pressPoint.x, float(x)) || differs(e.pressPoint.y, float(y));
  const bool differsInBoth = differs(e.pressPoint.x, float(x)) && differs(e.pressPoint.y, float(y));
  e.suppressEditorResize = 1;
  resetDuplicateOffset();
  if (e.rubberBandActive == 1) {
    if (differsInBoth) {
      if (editor::selectInRubberBand(c, band_) == 0) e.pressPoint = {float(x), float(y)};
    } else {
      // A band dragged along one axis only selects nothing, but it leaves the screen.
      editor::eraseRubberBand(c, band_);
    }
  }
  const bool moved = e.moveActive == 1;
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

void CanvasGestures::handleRulerRelease() {
  editor::SelectionContext c = context();
  editor::cancelGuideDrag(c);
}

bool CanvasGestures::handleArrowKey(int key, int keyState) {
  editor::SelectionContext c = context();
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
  auto* mouse = static_cast<QMouseEvent*>(event);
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
        const int shift = key->modifiers() & Qt::ShiftModifier ? render::kShiftHeld : 0;
        // A held key acts once.
        if (!key->isAutoRepeat()) handleArrowKey(code, shift);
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
  } else if (type == QEvent::MouseButtonDblClick) {
    // The press of a double click came before it: it never runs twice.
    if (mouse->button() == Qt::LeftButton) handleCanvasDoubleClick(x, y, keys);
  } else if (mouse->button() == Qt::LeftButton) {
    if (type == QEvent::MouseButtonPress)
      handleCanvasLeftPress(x, y, keys);
    else
      handleCanvasLeftRelease(x, y, keys);
  } else if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonRelease) {
    handleCanvasRightRelease(x, y, keys);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app

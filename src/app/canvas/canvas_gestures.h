#pragma once
// The design canvas's mouse and key events wired to the selection
// operations: the press, move and release of the pointer (click and Shift
// selection, the rubber band, picking and moving a guide line), guide lines
// dragged out of the rulers, the arrow keys, and the Edit menu's selection
// commands. The gesture state is the canvas editor's; drawing, moving and
// resizing objects join the same press, move and release handlers.
#include <QObject>
#include <QPoint>
#include <functional>

#include "editor/gestures/gesture_context.h"
#include "editor/gestures/rubber_band.h"
#include "editor/selection/selection_views.h"

class QMouseEvent;

namespace qb::app {

class CanvasWidget;
class DesignCanvas;
class CanvasHost;

class CanvasGestures : public QObject, public editor::SelectionViews {
 public:
  CanvasGestures(CanvasHost& window, DesignCanvas& canvas);
  ~CanvasGestures() override;

  // The selection's context: the document, the gesture state, these views
  // and the window's document views.
  editor::SelectionContext context();
  // The feedback's context: the selection's, the canvas editor, the tool defaults.
  editor::GestureContext gesture();
  render::EditingState& editing() const;
  document::LabelDocument& document();

  // The canvas handlers, in pixels of 主画板组件 with the KeyState bits.
  void handleCanvasLeftPress(int x, int y, int keyState);
  void handleCanvasMouseMove(int x, int y, int keyState);
  void handleCanvasLeftRelease(int x, int y, int keyState);
  // The double click and the right release finish an open polygon or curve
  // (the double click's editors and the right press's menus are the
  // canvas's button events); the press that closes a polygon on its first
  // vertex runs the double click.
  void handleCanvasDoubleClick(int x, int y, int keyState);
  void handleCanvasRightRelease(int x, int y, int keyState);
  // The rulers: a press starts a guide drag (vertical from 纵尺子画板).
  void handleRulerPress(bool vertical);
  void handleRulerRelease();
  // An arrow key (37 to 40) on the canvas; true when it was taken.
  bool handleArrowKey(int key, int keyState);
  // The panel after a selection change: the one object's page, else the label page.
  void showSelectionInPanel();
  // The 编辑 menu's 全选, 反选 and 分类选择 (an ObjectType code, or
  // editor::kHiddenObjects / kLockedObjects): the selection changes, the
  // tool goes back to the pointer and the readouts follow; no undo step.
  void selectAllCommand();
  void invertSelectionCommand();
  void selectByKindCommand(int kind);
  // The canvas takes the cursor of `code` (render/canvas/cursor_codes.h):
  // what the document's views show as the pointer's shape.
  void setCanvasCursor(int code);

  // SelectionViews
  editor::ViewTransform view() const override;
  void drawSelectionMarks(int index) override;
  void drawSelectionMarksOf(const std::vector<int>& indexes) override;
  std::optional<editor::DragBox> markedBox() const override;
  bool textEditorVisible() const override;
  void hideTextEditor() override;
  void selectObjectComboItem(const std::string& gbkText) override;
  void selectLabelPageItem() override;
  bool labelPageShown() const override;
  void showLabelPage() override;
  void showDrawnSize(int type) override;
  int duplicateSelectedObject(const editor::DragBox& box) override;
  int duplicateSelection() override;
  render::CanvasSurface* visibleCanvas() override;
  render::CanvasSurface* workCanvas() override;
  render::CanvasSurface* backingCanvas() override;
  void presentWorkCanvas() override;
  int guidePenStyle() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool rulerEvent(QObject* ruler, QEvent* event);
  void installSelectionCommands();
  void afterMenuSelection();
  void takeToolOver();
  void turnPanelToTool(int tool);
  void drawingPress(int x, int y, int keyState);
  void pointerPress(int x, int y, int keyState);
  void drawingMove(int x, int y, int keyState);
  void snapOntoFirstVertex(int x, int y, int keyState);
  void pointerMove(int x, int y, int keyState);
  void drawingRelease(int x, int y, int keyState, bool& changed);
  // The object the released drawing tool makes (none for a click that drew nothing).
  void makeDrawnObject(int x, int y, int keyState);
  void makeFramedObject(int tool, int keyState);
  bool choosePicture();
  void pointerRelease(int x, int y, bool& changed);
  void hover(int x, int y);
  void showVisible();
  int toolCursor() const;
  void resetDuplicateOffset();
  bool editorShowsText() const;
  void applySnapshotRule();

  CanvasHost& window_;
  DesignCanvas& canvas_;
  CanvasWidget* visible_ = nullptr;
  QObject* rulers_[2] = {nullptr, nullptr};
  editor::RubberBand band_;
  editor::DragBox guideBox_;
  // The press asked for a move or resize (refused when its flag is clear at the release).
  bool dragRequested_ = false;
};

// The KeyState bits of a Qt mouse or key event.
int keyStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace qb::app

#pragma once
// CanvasEditor: the one object that carries the design canvas's editing
// state and the editing operations of the designer. Its operations belong to
// several subsystems and arrive with them; the class keeps their order.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "editor/feedback_shape.h"
#include "render/canvas/canvas_redraw.h"

namespace qb::editor {

class EditorViews;
class InPlaceEditor;
class PanelControls;

class CanvasEditor {
 public:
  explicit CanvasEditor(document::LabelDocument& document);
  CanvasEditor(const CanvasEditor&) = default;
  ~CanvasEditor();

  // The windows the operations write to; not owned.
  void attach(PanelControls* controls, EditorViews* views, InPlaceEditor* textEditor);
  document::LabelDocument& document() { return document_; }
  PanelControls& controls() { return *controls_; }
  EditorViews& views() { return *views_; }
  InPlaceEditor* textEditor() { return textEditor_; }
  bool attached() const { return controls_ != nullptr; }
  bool attachedTo(const PanelControls* controls) const { return controls_ == controls; }
  // The canvas's gesture state (tool, gesture mode, selected guide); the
  // editor's own until the design canvas hands in the one its redraw reads.
  void attachEditingState(render::EditingState* editing) { editing_ = editing; }
  render::EditingState& editing() { return editing_ ? *editing_ : ownEditing_; }

  // Panel filling: the page of `type` (an ObjectType, 0 the label page)
  // written from the current object, with control events suppressed.
  void fillPropertyPanel(int type);
  // The content box of the text page for the current text object.
  void showContentPreview();

  // The end of a drawing gesture: one new object of `gestureTool` from the
  // drag box (canvas units) and the tool's defaults, or with `atOrigin` at
  // (0, 0) with `size` (0.01 mm); a guide line for tool 15. The caller
  // takes the undo snapshot.
  void createObjectFromTool(int keyState, const document::DocPoint& size, int atOrigin);

  // Deleting: an empty paragraph just drawn (1 when removed), and the
  // Delete command (1 when objects were removed; a guide line answers 0).
  int finishParagraphEditing();
  int deleteSelection();
  // The state flags of the current object or of every selected object:
  // 1 changed and redrawn, 0 refused and nothing changed.
  int lockSelection();
  int lockSelectionWithPassword();
  int unlockSelection();
  int setNonPrinting(int on);
  int hideSelection();
  int showSelection();

  // Data members, in their order.
  // The gesture's drag box: canvas units while a gesture runs.
  float dragX1 = 0, dragY1 = 0, dragX2 = 0, dragY2 = 0;
  // The inverted outlines now on the visible canvas; drawing them again erases them.
  std::vector<FeedbackShape> feedbackShapes;
  // Per object being moved: the press position minus its corners or points.
  std::vector<FeedbackShape> startList;
  std::vector<double> aspectRatios;
  std::vector<FeedbackShape> snapLines;
  document::LayerEntry clipboardObject;
  std::vector<document::LayerEntry> clipboardObjects;
  std::int32_t duplicateOffsetX = 0, duplicateOffsetY = 0;
  // The box the last partial-restore feedback drew (canvas units, ordered).
  DragBox previousBox;
  // The press of a move, in pixels as the event gave it.
  float pressX = 0, pressY = 0;
  float markFactor = 1.0f;
  // The signed extents of the last line shown, millimetres with 2 decimals.
  float lineExtentX = 0, lineExtentY = 0;

 private:
  document::LayerEntry* objectAt(int index);
  bool editedInPlace(const document::LayerEntry& entry) const;
  bool hasSelection() const;
  std::vector<document::LayerEntry*> selectedMembers();
  int changeFlags(const std::function<bool(const document::LayerEntry&)>& refusedSingle,
                  const std::function<bool(const document::LayerEntry&)>& refusedMember,
                  const std::function<void(document::LayerEntry&)>& change);
  void dropSelection();
  void orderDragCorners();
  std::string takeOverEmptyParagraph();
  void showToolStateAfterDelete();
  void fillSizeFrame(int type, const document::LayerEntry& shown);
  void bringPropertyTabForward(int type);
  void showPage(int page);
  void fillPage(int type, const document::LayerEntry& shown);
  void fillDataSourcePage(const document::LabelObject& object);

  document::LabelDocument& document_;
  PanelControls* controls_ = nullptr;
  EditorViews* views_ = nullptr;
  InPlaceEditor* textEditor_ = nullptr;
  render::EditingState ownEditing_;
  render::EditingState* editing_ = nullptr;
};

// Before objects are removed (delete, cut): 1 to go on, after detaching the
// objects whose combined data names one of them when the user agrees; 0
// when the user declines, nothing changed.
int confirmReferencedObjectsChange(document::LabelDocument& document);

// The program's one canvas editor, over the program's document.
CanvasEditor& canvasEditor();

}  // namespace qb::editor

#pragma once
// CanvasEditor: the one object that carries the design canvas's editing
// state and the editing operations of the designer. Its operations belong to
// several subsystems and arrive with them; the class keeps their order.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"
#include "editor/geometry/feedback_shape.h"
#include "editor/panel/main_window_names.h"
#include "render/canvas/canvas_redraw.h"
#include "render/design_context.h"

namespace qb::document {
class DocumentViews;
}

namespace qb::editor {

class EditorViews;
class InPlaceEditor;
class PanelControls;

class CanvasEditor {
 public:
  // The design the editor works on: its document, driver resolution and zoom.
  explicit CanvasEditor(render::DesignContext& design);
  CanvasEditor(const CanvasEditor&) = default;
  ~CanvasEditor();

  // The windows the operations write to: the panel's controls, the editor's
  // own views, the document's views and the in-place editor; not owned.
  void attach(PanelControls* controls, EditorViews* views, document::DocumentViews* documentViews,
              InPlaceEditor* textEditor);
  document::LabelDocument& document() { return document_; }
  render::DesignContext& design() { return design_; }
  PanelControls& controls() { return *controls_; }
  EditorViews& views() { return *views_; }
  document::DocumentViews& documentViews() { return *documentViews_; }
  InPlaceEditor* textEditor() { return textEditor_; }
  bool attached() const { return controls_ != nullptr; }
  bool attachedTo(const PanelControls* controls) const { return controls_ == controls; }
  // The canvas's gesture state (tool, gesture mode, selected guide); the
  // editor's own until the design canvas hands in the one its redraw reads.
  void attachEditingState(render::EditingState* editing) { editing_ = editing; }
  render::EditingState& editing() { return editing_ ? *editing_ : ownEditing_; }

  // The readouts: the position of the selected guide, the current object
  // or the selection in the two status boxes ("12.50 mm"), and the current
  // object's size in the size boxes. Neither changes the document.
  void showPositionReadout(platform::ControlName xBox = main_window::状左边框,
                           platform::ControlName yBox = main_window::状顶边框);
  // An object's effective corners (a code with its text shown: the box it
  // was last drawn in); false, nothing written, for an index outside the list.
  bool getObjectBounds(int index, float& left, float& top, float& right, float& bottom) const;
  // The multi-selection's edges, each gathered on its own; nothing is
  // written for an empty selection.
  void getSelectionBounds(float& left, float& top, float& right, float& bottom) const;
  // Moves the selected guide, the current object or the selection to the
  // typed position (mm); on success both texts come back normalised.
  bool moveSelectionToTypedPosition(QString& xText, QString& yText);
  void showSizeReadout();

  // Panel filling: the page of `type` (an ObjectType, 0 the label page)
  // written from the current object, with control events suppressed.
  void fillPropertyPanel(int type);
  // The content box of the text page for the current text object.
  void showContentPreview();

  // The typed total width and height (mm) given to the current object by
  // the rules of its type; 1 applied (or no object), 0 refused, the boxes
  // then showing the current size again.
  int applyTypedSize(platform::ControlName widthBox = main_window::属性_总宽框,
                     platform::ControlName heightBox = main_window::属性_总高框);

  // The drag box: the size of the box being drawn in the size boxes
  // (screen pixels in, millimetres shown); the corners put in order (a line
  // keeps its direction) and, unless told otherwise, into document units;
  // a moved outline into document units, a captioned code without its text
  // band. Both record the signed extents of a line being drawn.
  void showDrawnSize(int type);
  void orderDragCorners(float x1, float y1, float x2, float y2, bool stayInScreenUnits = false,
                        bool line = false);
  void dragBoxToDocument(float x1, float y1, float x2, float y2, bool line, int objectIndex);
  // The drag box set from outside a gesture, its size shown as a text's.
  void setReferenceRectangle(float x1, float y1, float x2, float y2);

  // Every object but the data sources named afresh by its place among its
  // type, the prefix in the current language; 图层组合框 filled again.
  void renumberObjectNames();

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

  // Arranging: 1 when the objects (or the selected guide line) moved and the
  // canvas was redrawn, 0 when refused with nothing changed. The caller
  // takes the undo snapshot, except for the centring in a dragged area and
  // the palette colouring, which record their own.
  int alignLeft();
  int alignRight();
  int alignTop();
  int alignBottom();
  // The corners of the drag in canvas pixels, in any order.
  int centreInDraggedArea(float px1, float py1, float px2, float py2);
  int centreOnPageHorizontally();
  int centreOnPageVertically();
  int centreHorizontallyOnReference();
  int centreVerticallyOnReference();
  int alignToPageLeft();
  int alignToPageRight();
  int alignToPageTop();
  int alignToPageBottom();
  int distributeHorizontally();
  int distributeVertically();
  int makeSameWidth();
  int makeSameHeight();
  int makeSameSize();
  // The palette's first colour (fill, bars, text) and second colour (line,
  // border, background, see-through colour); only the given ones apply.
  void applyPaletteColour(std::optional<std::int32_t> colourA, std::optional<std::int32_t> colourB);

  // The drawing order: one step, or to the top or bottom of the list.
  int bringForward();
  int sendBackward();
  int bringToFront();
  int sendToBack();

  // The internal clipboard (clipboardObject, clipboardObjects): cut and
  // paste change the document (1), copy only fills the clipboard (1).
  int cutSelection();
  int copySelection();
  int hasClipboardContent() const;
  int pasteClipboard();
  // Empties the clipboard while `allowed` (the clear-on-new-label setting).
  void clearClipboard(bool allowed);
  // A copy of the current object, shifted by the duplicate offset, or at
  // the dropped corners when all four are given; after a resize drop a
  // polygon or curve copy takes `droppedPoints` (document units) when given.
  int duplicateSelectedObject(std::optional<std::array<std::int32_t, 4>> dropped = std::nullopt,
                              const std::vector<document::DocPoint>* droppedPoints = nullptr);
  int duplicateSelection();
  void resetDuplicateOffset();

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
  std::string takeOverEmptyParagraph();
  void showToolStateAfterDelete();
  void fillSizeFrame(int type, const document::LayerEntry& shown);
  void bringPropertyTabForward(int type);
  void showPage(int page);
  void fillPage(int type, const document::LayerEntry& shown);
  void fillDataSourcePage(const document::LabelObject& object);
  // The arranging tools' common frame.
  int alignToReference(int operation);
  int alignToPage(int operation);
  int distribute(bool vertical);
  int makeSame(bool width, bool height);
  void resizeToReference(int index, bool width, bool height, const document::LabelObject& reference);
  bool recolour(document::LabelObject& object, std::optional<std::int32_t> colourA,
                std::optional<std::int32_t> colourB);
  int moveOneStep(bool forward);
  void afterOrderChange();

  render::DesignContext& design_;
  document::LabelDocument& document_;
  PanelControls* controls_ = nullptr;
  EditorViews* views_ = nullptr;
  document::DocumentViews* documentViews_ = nullptr;
  InPlaceEditor* textEditor_ = nullptr;
  render::EditingState ownEditing_;
  render::EditingState* editing_ = nullptr;
};

// Before objects are removed (delete, cut): 1 to go on, after detaching the
// objects whose combined data names one of them when the user agrees; 0
// when the user declines, nothing changed.
int confirmReferencedObjectsChange(document::LabelDocument& document);

// A name no object of the type bears: the proposal when free, else the
// type's translated prefix and the next number.
std::string uniqueObjectName(const document::LabelDocument& document, document::ObjectType objectType,
                             const std::string& proposed);

}  // namespace qb::editor

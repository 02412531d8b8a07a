#pragma once
// What the selection operations ask of the windows around the design
// canvas beyond what they tell the document's views (the redraw, the undo
// step, the readouts, the pointer, the font and source lists): the view's
// transform and the marks, the in-place editor, the object combo 图层组合框
// and the property panel's label page, the copies a right press drops, and
// the canvases the band and the guide feedback draw on.
// The main window installs its own; tests install a recording one. There
// are no defaults, so that a view which forgets one does not build instead
// of staying silently out of step.
#include <optional>
#include <string>
#include <vector>

#include "document/document_views.h"
#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/editing_state.h"

namespace qb::editor {

class SelectionViews {
 public:
  virtual ~SelectionViews() = default;
  virtual ViewTransform view() const = 0;
  // Marks object `index` on the visible canvas, over what is there.
  virtual void drawSelectionMarks(int /*index*/) = 0;
  // Marks the objects in their order, as one user action: shown once.
  virtual void drawSelectionMarksOf(const std::vector<int>& indexes) = 0;
  // The box around which the marks were last drawn (canvas units).
  virtual std::optional<DragBox> markedBox() const = 0;
  virtual bool textEditorVisible() const = 0;
  virtual void hideTextEditor() = 0;
  // 图层组合框: the first item with this text (GBK), or its last item (the label page).
  virtual void selectObjectComboItem(const std::string& /*gbkText*/) = 0;
  virtual void selectLabelPageItem() = 0;
  // 选择夹2 on page 1, the label page.
  virtual bool labelPageShown() const = 0;
  // Switches 选择夹2 to the label page and fills it, the size area shown.
  virtual void showLabelPage() = 0;
  // The drag box's width and height in the panel's size boxes, for an object of `type`.
  virtual void showDrawnSize(int /*type*/) = 0;
  // The canvases: visible 主画板组件, work 临时画板组件1, backing 临时画板组件2.
  virtual render::CanvasSurface* visibleCanvas() = 0;
  virtual render::CanvasSurface* workCanvas() = 0;
  virtual render::CanvasSurface* backingCanvas() = 0;
  // After the work canvas changed: the visible canvas shows it.
  virtual void presentWorkCanvas() = 0;
  // Copies dropped by the right button during a drag: the current object
  // with its corners at `box` (document units, whole 0.01 mm), or every
  // member of the selection moved by the canvas editor's duplicate offset.
  // 0 when no copy was made.
  virtual int duplicateSelectedObject(const DragBox& /*box*/) = 0;
  virtual int duplicateSelection() = 0;
  // The pen style of the guide lines ([f_xx] Default).
  virtual int guidePenStyle() const = 0;
};

// The document, the gesture state and the windows one operation works on:
// the canvas's own and the document's views.
struct SelectionContext {
  document::LabelDocument& document;
  render::EditingState& editing;
  SelectionViews& views;
  document::DocumentViews& documentViews;
};

// Object `index` (from 1) or null.
const document::LayerEntry* entryAt(const document::LabelDocument& doc, int index);

}  // namespace qb::editor

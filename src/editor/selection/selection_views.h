#pragma once
// What the selection operations ask of the windows around the design
// canvas: the view's transform, the master redraw and the marks, the
// in-place editor, the object combo 图层组合框 and the property panel's
// label page, and the canvases the band and the guide feedback draw on.
// The main window installs its own; tests install a recording one. Every
// default does nothing.
#include <optional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/editing_state.h"

namespace qb::editor {

class SelectionViews {
 public:
  virtual ~SelectionViews() = default;
  virtual ViewTransform view() const { return {}; }
  virtual void redrawCanvas() {}
  // Marks object `index` on the visible canvas, over what is there.
  virtual void drawSelectionMarks(int /*index*/) {}
  // Marks the objects in their order, as one user action: shown once.
  virtual void drawSelectionMarksOf(const std::vector<int>& indexes) {
    for (int index : indexes) drawSelectionMarks(index);
  }
  // The box around which the marks were last drawn (canvas units).
  virtual std::optional<DragBox> markedBox() const { return std::nullopt; }
  virtual bool textEditorVisible() const { return false; }
  virtual void hideTextEditor() {}
  // 图层组合框: the first item with this text (GBK), or its last item (the label page).
  virtual void selectObjectComboItem(const std::string& /*gbkText*/) {}
  virtual void selectLabelPageItem() {}
  // 选择夹2 on page 1, the label page.
  virtual bool labelPageShown() const { return true; }
  // Switches 选择夹2 to the label page and fills it, the size area shown.
  virtual void showLabelPage() {}
  virtual void setCanvasCursor(int /*code*/) {}
  virtual void syncGlobalFontCombos() {}
  virtual void showPositionReadout() {}
  // The drag box's width and height in the panel's size boxes, for an object of `type`.
  virtual void showDrawnSize(int /*type*/) {}
  // The canvases: visible 主画板组件, work 临时画板组件1, backing 临时画板组件2.
  virtual render::CanvasSurface* visibleCanvas() { return nullptr; }
  virtual render::CanvasSurface* workCanvas() { return nullptr; }
  virtual render::CanvasSurface* backingCanvas() { return nullptr; }
  // After the work canvas changed: the visible canvas shows it.
  virtual void presentWorkCanvas() {}
  // Copies dropped by the right button during a drag: the current object
  // with its corners at `box` (document units, whole 0.01 mm), or every
  // member of the selection moved by the canvas editor's duplicate offset.
  // 0 when no copy was made.
  virtual int duplicateSelectedObject(const DragBox& /*box*/) { return 0; }
  virtual int duplicateSelection() { return 0; }
  virtual void refillDataSourceCombos() {}
  virtual void takeSnapshot() {}
  // The pen style of the guide lines ([f_xx] Default).
  virtual int guidePenStyle() const { return 3; }
};

// The document, the gesture state and the windows one operation works on.
struct SelectionContext {
  document::LabelDocument& document;
  render::EditingState& editing;
  SelectionViews& views;
};

// Object `index` (from 1) or null.
const document::LayerEntry* entryAt(const document::LabelDocument& doc, int index);

}  // namespace qb::editor

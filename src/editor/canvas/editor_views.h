#pragma once
// What the editing operations ask of the windows around them: the master
// redraw, the undo history, the focus and the readouts. The main window
// installs its own; tests install a recording one. Every default does
// nothing.
#include <string>

#include "document/font_records.h"
#include "render/canvas/display_values.h"

namespace qb::render {
struct LabelPageChange;
}

namespace qb::editor {

class EditorViews {
 public:
  virtual ~EditorViews() = default;
  virtual void redrawCanvas() {}
  virtual void takeSnapshot() {}
  virtual void focusCanvas() {}
  virtual void showPositionReadout() {}
  virtual void showSizeReadout() {}
  virtual void syncGlobalFontCombos() {}
  virtual void refreshDataSourceTree() {}
  // The panel's data-source choices from the object list, without a redraw.
  virtual void refillDataSourceCombos() {}
  // The label page's group: the canvas view's change of the page; true when
  // the page changed.
  virtual bool applyLabelPageChange(const render::LabelPageChange&) { return false; }
  // The text object at the 1-based index laid out again (the text layout's
  // work): `fromFontSize` not 0 gives the box from the font size, 0 fits the
  // font into the box.
  virtual void relayoutTextObject(int /*objectIndex*/, int /*fromFontSize*/ = 0) {}
  // How the canvas shows bound objects (their field's name or the preview
  // row's value), so that the panel shows what the canvas does.
  virtual render::DisplayValueContext displayValueContext() const { return {}; }
  // The canvas cursor by its code (1 the arrow, 15 the drawing cross).
  virtual void setCanvasCursor(int /*code*/) {}
  // Objects joined or left the list: 图层组合框 is filled again and shows
  // the current object, or the label page.
  virtual void objectListChanged() {}
  // [Edit] Always: after drawing, the tool goes back to the pointer.
  virtual bool editAfterDrawing() const { return true; }
  // The draw-tool strip back on its pointer button (tool mode 2, tool 0).
  virtual void resetToolToPointer() {}
  // With the pixel driver, a size spinner steps the module size of a linear
  // barcode (type 8) or a two-dimensional code (14) instead (the barcode
  // panels' work); false when nobody took the step.
  virtual bool stepModuleSize(int /*objectType*/, int /*direction*/) { return false; }
  // While a label picked in the template tree is being opened.
  virtual bool openingTemplate() const { return false; }
  // The width of `gbkText` on the hidden paragraph canvas 段落临时画板组件,
  // in `font` at `size` points, in 0.01 mm (a canvas pixel at zoom 1).
  virtual double measureTextWidth(const document::FontSpec& font, int size, const std::string& gbkText);
  // The canvas origin plus the view's scroll offset, in millimetres.
  virtual double originX() const { return 0; }
  virtual double originY() const { return 0; }
};

}  // namespace qb::editor

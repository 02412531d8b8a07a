#pragma once
// What the editing operations ask of the windows around them beyond what
// they tell the document's views (document/document_views.h: the redraw,
// the undo step, the readouts, the focus, the object, font and source
// lists): the label page's change through the canvas view, the text layout
// and its measuring, the bound objects' display, the draw tools, the
// barcode panels' module steps and the canvas origin. The main window installs its own;
// tests install a recording one. There are no defaults, so that a view
// which forgets one does not build instead of staying silently out of step.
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
  // The label page's group: the canvas view's change of the page; true when
  // the page changed.
  virtual bool applyLabelPageChange(const render::LabelPageChange&) = 0;
  // The text object at the 1-based index laid out again (the text layout's
  // work): `fromFontSize` not 0 gives the box from the font size, 0 fits the
  // font into the box.
  virtual void relayoutTextObject(int /*objectIndex*/, int /*fromFontSize*/ = 0) = 0;
  // How the canvas shows bound objects (their field's name or the preview
  // row's value), so that the panel shows what the canvas does.
  virtual render::DisplayValueContext displayValueContext() const = 0;
  // [Edit] Always: after drawing, the tool goes back to the pointer.
  virtual bool editAfterDrawing() const = 0;
  // The draw-tool strip back on its pointer button (tool mode 2, tool 0).
  virtual void resetToolToPointer() = 0;
  // With the pixel driver, a size spinner steps the module size of a linear
  // barcode (type 8) or a two-dimensional code (14) instead (the barcode
  // panels' work); false when nobody took the step.
  virtual bool stepModuleSize(int /*objectType*/, int /*direction*/) = 0;
  // While a label picked in the template tree is being opened.
  virtual bool openingTemplate() const = 0;
  // The width of `gbkText` on the hidden paragraph canvas 段落临时画板组件,
  // in `font` at `size` points, in 0.01 mm (a canvas pixel at zoom 1).
  virtual double measureTextWidth(const document::FontSpec& font, int size, const std::string& gbkText) = 0;
  // The canvas origin plus the view's scroll offset, in millimetres.
  virtual double originX() const = 0;
  virtual double originY() const = 0;
};

// The width of `gbkText` in the screen font `font` at `size` points, in
// 0.01 mm (a canvas pixel at zoom 1): what the designer's views measure with.
double screenTextWidth(const document::FontSpec& font, int size, const std::string& gbkText);

}  // namespace qb::editor

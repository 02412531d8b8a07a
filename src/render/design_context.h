#pragma once
// What a design is measured and drawn in: its document, the driver it is
// designed for (the pixel driver's resolution, 0 with the standard driver)
// and the canvas's zoom. The designer holds one for its document and hands
// it to what edits, exports and prints that document; a label printed from
// the command line has one of its own. Nothing below the designer reaches a
// context of its own accord: each is given the one it works in.

#include "document/label_document.h"
#include "render/barcode/output_units.h"

namespace qb::render {

class DesignContext {
 public:
  explicit DesignContext(document::LabelDocument& document) : document_(document) {}
  DesignContext(const DesignContext&) = delete;
  DesignContext& operator=(const DesignContext&) = delete;

  document::LabelDocument& document() const { return document_; }
  // The pixel driver's resolution of the designs and runs, 0 with the
  // standard driver; an output takes it as a value when it starts.
  int designDpi() const { return designDpi_; }
  void setDesignDpi(int dpi) { designDpi_ = dpi > 0 ? dpi : 0; }
  // The same as the printer units of the design's conversions (module
  // widths snapped to dots) and of the outputs a job starts.
  OutputResolution resolution() const { return withPixelDriverDpi(designDpi_); }
  // The canvas's magnification (the document's zoomFactor).
  float zoom() const { return document_.zoomFactor; }

 private:
  document::LabelDocument& document_;
  int designDpi_ = 0;
};

}  // namespace qb::render

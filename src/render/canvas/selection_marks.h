#pragma once
// The marks of a selected object on the visible canvas: assistance lines
// from the canvas edges, eight handle squares around its box (two on the
// ends of a line), padlocks instead for a locked object, the markers of a
// paragraph's top and bottom, and a small cross in the middle. Sizes are
// screen pixels at every zoom.

#include <functional>
#include <optional>
#include <vector>

#include "document/label_document.h"
#include "platform/gdi/geometry/geometry.h"
#include "render/canvas/canvas_frames.h"
#include "render/canvas/canvas_settings.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/canvas_view.h"

namespace qb::render {

// The in-place paragraph editor, as far as the marks read it.
struct InPlaceEditorState {
  bool visible = false;
  int heightPixels = 0;
  int lineCount = 0;
};

struct MarkLine {
  platform::gdi::Point from, to;
};

enum class ParagraphMarker { None, Top, Bottom, Overflow };

// Everything one call draws, in canvas units, in drawing order.
struct SelectionMarkLayout {
  platform::gdi::Rgb colour = 0x800000;
  std::vector<MarkLine> assistanceLines;
  platform::gdi::Rgb assistanceColour = 0xFFFF00;
  bool locked = false;
  // The handle squares (or the padlocks' squares of a locked object).
  std::vector<platform::gdi::Rect> handles;
  // Handle 3 and 4 of a paragraph are its markers instead of squares.
  ParagraphMarker topMarker = ParagraphMarker::None;
  ParagraphMarker bottomMarker = ParagraphMarker::None;
  platform::gdi::Point topMarkerAt, bottomMarkerAt;
  bool cross = false;
  std::vector<MarkLine> crossLines;
  int crossPenWidth = 0;
  CanvasBox handleBox;
};

struct SelectionMarkInput {
  const document::LabelDocument& document;
  MmPoint viewOffset;  // rulerOrigin + scroll offset, mm
  double zoom = 1.0;
  const CanvasSettings& settings;
  InPlaceEditorState editor;
  int canvasWidth = 0;  // drawable size of the visible canvas, canvas units
  int canvasHeight = 0;
  float paragraphLineHeight = 0.0f;  // canvas units, for a paragraph
};

// The colour of an object's marks: red for non-printing, silver for hidden,
// green for barcodes and codes, navy for the rest.
platform::gdi::Rgb markColourOf(const document::LayerEntry& entry);

// The marks of object `index`; nothing for an index outside the list. A
// data-source object's stored box follows its picture's size at this zoom.
std::optional<SelectionMarkLayout> layoutSelectionMarks(const SelectionMarkInput& input, int index);

// Draws the layout on the visible canvas (canvas units).
void drawSelectionMarkLayout(CanvasSurface& visible, const SelectionMarkLayout& layout);
// The marks of several objects in their order, the pixels drawing each
// object's marks in turn gives: an assistance line (they cross the whole
// canvas) that a later object draws again with the same ends and colour is
// drawn by the last of them only, when the pen copies. `drawn(k)` is told
// once the marks of layouts[k] are drawn.
void drawSelectionMarkLayouts(CanvasSurface& visible, const std::vector<SelectionMarkLayout>& layouts,
                              const std::function<void(size_t)>& drawn);

}  // namespace qb::render

#pragma once
// Draws one label of a print-to-images job on the page bitmap: the label's
// background in its outline shape, every printable object in drawing order
// with the label's computed texts, then the label's own cut marks. The page
// works in pixels at the output resolution.

#include <functional>
#include <string>

#include "data/label_content.h"
#include "document/label_document.h"
#include "render/drawing_run.h"
#include "render/label_renderer.h"
#include "render/raster_surface.h"

namespace qb::render {

// The printer's slot (place, cut marks, mark texts; page images ask no
// barcode check) and the page it lies on.
struct BitmapLabelSlot : LabelSlot {
  // Page size in 0.1 mm, turned when landscape: the clip after the objects.
  float pageWidth = 0.0f;
  float pageHeight = 0.0f;
  int orientation = 0;
};

// Polled once per object: pending window events, then the job's cancel.
struct BitmapLabelEvents {
  std::function<void()> processEvents;
  std::function<bool()> cancelled;
};

// Settles the label and draws it (settleLabel with the device of
// `context`, then drawSettledLabelOnBitmap). Stopped on a cancel or a stop
// marker; the label then stays partly drawn without cut marks.
LabelOutcome renderLabelToBitmap(RasterSurface& page, const document::LabelDocument& document,
                                 const data::LabelTexts& texts, const data::LabelContext& context,
                                 const BitmapLabelSlot& slot, const BitmapLabelEvents& events = {},
                                 const DrawingRun& run = {});

// Draws a settled label on the page bitmap: the background in its outline
// shape, its objects, then (unless it stopped) its cut marks.
void drawSettledLabelOnBitmap(RasterSurface& page, const document::LabelDocument& document,
                              const SettledLabel& label, const BitmapLabelSlot& slot, const DrawingRun& run);

}  // namespace qb::render
